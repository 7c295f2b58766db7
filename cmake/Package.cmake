# `cpack -G DEB` in the build folder makes zephcalc_<version>_amd64.deb from what
# cmake/Install.cmake installs, below /usr, with the library dependencies worked out by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zephcalc)
set(CPACK_PACKAGE_VENDOR ZephyrZahlwerk)
set(CPACK_PACKAGE_CONTACT "ZephyrZahlwerk <info@zephcalc.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator strip that stays above all windows (German)")
set(CPACK_PACKAGE_DESCRIPTION
    "ZephCalc is a German desktop calculator that lives as a thin strip at the top\n"
    "of the screen, above all other windows. Expressions are typed with a decimal\n"
    "comma, and the rounded result stays in the input line to calculate on. A\n"
    "history, a VAT panel, a fixed-value panel and a log of every calculation of\n"
    "the run come with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zephcalc.example)
# The windows' fonts and the German texts of Qt's own dialogs; the program runs without them,
# drawn in the nearest fonts and with English dialog buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-wine, qt6-translations-l10n")
include(CPack)

# What `cmake --install` and the Debian package put in place: the program and its print module,
# its manual page, its icon at every size of the icon theme and as a drawing, its menu entry
# and its software-centre entry.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(zc_app_id ${ZC_APP_ID})
set(zc_packaging ${PROJECT_SOURCE_DIR}/resources/packaging)

if(TARGET zephcalc)
    install(TARGETS zephcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(TARGETS zephcalc-print LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zephcalc)
endif()
# The program speaks German only, and so does its manual page, in the place every language
# looks.
install(FILES ${PROJECT_SOURCE_DIR}/doc/zephcalc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(zc_icons ${PROJECT_SOURCE_DIR}/resources/windows/icons)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${zc_icons}/zephcalc-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zephcalc.png)
endforeach()
install(FILES ${zc_icons}/zephcalc.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The menu entry names the program by its full path, which only the installation knows: the
# package installs below /usr, `cmake --install --prefix DIR` below DIR.
install(CODE "set(zc_entry_template [[${zc_packaging}/${zc_app_id}.desktop.in]])
              set(zc_entry [[${PROJECT_BINARY_DIR}/packaging/${zc_app_id}.desktop]])
              set(zc_bindir [[${CMAKE_INSTALL_BINDIR}]])
              set(zc_datadir [[${CMAKE_INSTALL_DATADIR}]])
              set(ZC_APP_ID [[${ZC_APP_ID}]])")
install(CODE [[
    set(ZC_PROGRAM "${CMAKE_INSTALL_PREFIX}/${zc_bindir}/zephcalc")
    configure_file("${zc_entry_template}" "${zc_entry}" @ONLY)
    file(INSTALL "${zc_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${zc_datadir}/applications")
]])

configure_file(${zc_packaging}/${zc_app_id}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${zc_app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${zc_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

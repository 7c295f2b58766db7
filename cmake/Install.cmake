# What `cmake --install` puts in place: the program, its icon in the three drawn sizes and
# its entry in the applications menu.
include(GNUInstallDirs)

if(TARGET zephcalc)
    install(TARGETS zephcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

foreach(size 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/icons/zephcalc-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zephcalc.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/zephcalc.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

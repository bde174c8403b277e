# The installed game finds its files in ../share/tindravel from its own place.
include(GNUInstallDirs)

install(TARGETS tindravel)
install(DIRECTORY assets video Levels DESTINATION ${CMAKE_INSTALL_DATADIR}/tindravel PATTERN builtin EXCLUDE)
install(FILES cmake/tindravel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/builtin/icon.png RENAME tindravel.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

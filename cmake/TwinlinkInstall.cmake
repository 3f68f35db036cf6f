# What `cmake --install` (and `make install PREFIX=...`) puts in the prefix, and the Debian
# package CPack makes of it (`make package`):
#   bin/twinlink, bin/twinlink-cli
#   share/twinlink/assets/             the data assets, found relative to bin/ (host/install_paths.hpp)
#   share/applications/, share/metainfo/, share/icons/hicolor/<n>x<n>/apps/   desktop integration
#   share/man/man6/twinlink.6.gz, share/man/man1/twinlink-cli.1.gz
#   share/doc/twinlink/                LICENSE, CHANGELOG.md, README.md
include(GNUInstallDirs)

install(TARGETS twinlink twinlink-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TWINLINK_ASSET_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/twinlink/assets)

configure_file(${PROJECT_SOURCE_DIR}/dist/linux/${TWINLINK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${TWINLINK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/${TWINLINK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TWINLINK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(TARGET twinlink_icons)
    install(DIRECTORY ${TWINLINK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

# Manual pages, with the version filled in, compressed as Debian installs them.
set(man_outputs "")
foreach(page twinlink.6 twinlink-cli.1)
    string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
        COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
        DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
        VERBATIM)
    list(APPEND man_outputs ${CMAKE_BINARY_DIR}/man/${page}.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(twinlink_man ALL DEPENDS ${man_outputs})

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/twinlink)  # the package's name, not the project's

# The Debian package: the same tree under /usr, its library dependencies from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinlink)
set(CPACK_PACKAGE_VENDOR "The Twinlink developers")
set(CPACK_PACKAGE_CONTACT "The Twinlink developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching puzzle: clear the board by joining pairs of matching tiles")
set(CPACK_PACKAGE_DESCRIPTION
    "Twinlink is a tile-matching puzzle. Two tiles with the same face are removed when a path of at most three straight segments joins them through empty cells. Includes twinlink-cli, the board lab.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)

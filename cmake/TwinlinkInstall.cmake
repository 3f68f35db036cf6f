# What `cmake --install` (and `make install PREFIX=...`) puts in the prefix, and the Debian
# packages CPack makes of it (`make package`):
#   bin/twinlink (games/twinlink in the package, as Debian keeps games), bin/twinlink-cli
#   share/twinlink/assets/             the data assets, found relative to the program (host/install_paths.hpp)
#   share/applications/, share/metainfo/, share/icons/hicolor/<n>x<n>/apps/   desktop integration
#   share/man/man6/twinlink.6.gz, share/man/man1/twinlink-cli.1.gz
#   share/doc/twinlink/                copyright (with the licence), changelog.gz, CHANGELOG.md, README.md
#   share/doc/twinlink-cli/            copyright, changelog.gz
# Two install components: `game` (the player's package, twinlink) and `cli` (the board lab and the
# replay check, a developer's tool, in a package of its own: twinlink-cli, which plays replays on
# the game's data assets and so depends on the game of its own version).
include(GNUInstallDirs)

# Where the game's program goes, relative to the prefix. The package build sets "games".
set(TWINLINK_GAME_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "The game program's folder in the prefix")
# Named in the Debian packages (Maintainer, Homepage) and their copyright file; a distribution
# packaging the game sets its own.
set(TWINLINK_MAINTAINER "The Twinlink developers <developers@twinlink.example.org>"
    CACHE STRING "The packages' maintainer: a name and an address")
set(TWINLINK_HOMEPAGE "https://twinlink.example.org/" CACHE STRING "The project's home page")

install(TARGETS twinlink RUNTIME DESTINATION ${TWINLINK_GAME_BINDIR} COMPONENT game)
install(TARGETS twinlink-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cli)
install(FILES ${TWINLINK_ASSET_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/twinlink/assets COMPONENT game)

# The metainfo's screenshots, made by the game itself (headless, the script
# dist/linux/screenshots.txt) into build/screenshots/; a release publishes them under the home
# page's screenshots/, where the metainfo's <screenshot> addresses point.
set(screenshot_dir ${CMAKE_BINARY_DIR}/screenshots)
add_custom_command(OUTPUT ${screenshot_dir}/home.png ${screenshot_dir}/normal.png ${screenshot_dir}/hard.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${screenshot_dir}/data
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy TWINLINK_ASSET_ROOT=${CMAKE_BINARY_DIR}
            $<TARGET_FILE:twinlink> --headless --quiet --ads off --seed 1 --data-dir ${screenshot_dir}/data
            --script ${PROJECT_SOURCE_DIR}/dist/linux/screenshots.txt
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${screenshot_dir}/data
    DEPENDS twinlink ${PROJECT_SOURCE_DIR}/dist/linux/screenshots.txt
    WORKING_DIRECTORY ${screenshot_dir}
    VERBATIM)
file(MAKE_DIRECTORY ${screenshot_dir})
add_custom_target(twinlink_screenshots ALL
    DEPENDS ${screenshot_dir}/home.png ${screenshot_dir}/normal.png ${screenshot_dir}/hard.png)

configure_file(${PROJECT_SOURCE_DIR}/dist/linux/${TWINLINK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${TWINLINK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/${TWINLINK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TWINLINK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT game)
if(TARGET twinlink_icons)
    install(DIRECTORY ${TWINLINK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT game)
endif()

# Manual pages, with the version filled in, compressed as Debian installs them (target
# twinlink_man, with the changelogs below).
set(man_outputs "")
foreach(page twinlink.6 twinlink-cli.1)
    string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
    set(component game)
    if(page STREQUAL "twinlink-cli.1")
        set(component cli)
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
        COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
        DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
        VERBATIM)
    list(APPEND man_outputs ${CMAKE_BINARY_DIR}/man/${page}.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
            COMPONENT ${component})
endforeach()

# Each package's copyright file (Debian's machine-readable format) and changelog (Debian's
# format, dated from SOURCE_DATE_EPOCH when it is set, as `make package` does: the same commit
# gives the same files).
string(TIMESTAMP TWINLINK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/dist/debian/copyright.in ${CMAKE_BINARY_DIR}/dist/copyright @ONLY)
foreach(package twinlink twinlink-cli)
    set(TWINLINK_DEB_PACKAGE ${package})
    configure_file(${PROJECT_SOURCE_DIR}/dist/debian/changelog.in ${CMAKE_BINARY_DIR}/dist/${package}/changelog @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${package}/changelog.gz
        COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/dist/${package}/changelog > ${CMAKE_BINARY_DIR}/dist/${package}/changelog.gz
        DEPENDS ${CMAKE_BINARY_DIR}/dist/${package}/changelog
        VERBATIM)
    list(APPEND man_outputs ${CMAKE_BINARY_DIR}/dist/${package}/changelog.gz)
    set(component game)
    if(package STREQUAL "twinlink-cli")
        set(component cli)
    endif()
    install(FILES ${CMAKE_BINARY_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/${package}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()
add_custom_target(twinlink_man ALL DEPENDS ${man_outputs})

# The licence is in the copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/twinlink COMPONENT game)  # the package's name

# The Debian packages: the same tree under /usr, their library dependencies from dpkg-shlibdeps,
# the debug symbols in twinlink-dbgsym and twinlink-cli-dbgsym (scripts/make-package; .ddeb files
# holding /usr/lib/debug/.build-id/<xx>/<rest>.debug: README.md tells how a crash report is read).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinlink)
set(CPACK_PACKAGE_VENDOR "The Twinlink developers")
set(CPACK_PACKAGE_CONTACT "${TWINLINK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TWINLINK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TWINLINK_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs are stripped; their debug symbols go to the -dbgsym packages, which
# scripts/make-package makes from the build's programs (files named by build id).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game cli)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME twinlink)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_DEBIAN_GAME_DESCRIPTION "tile-matching puzzle: join pairs of matching tiles
Twinlink is a tile-matching puzzle. Two tiles with the same face are removed
when a path of at most three straight segments joins them through empty
cells. Clear the board before the clock runs out; each level's gravity rule
moves the remaining tiles. Plays with the mouse, a touch screen or the
keyboard.")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME twinlink-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "twinlink (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_CLI_DESCRIPTION "board lab and replay check for the Twinlink puzzle
twinlink-cli answers JSON requests on standard input with one JSON answer a
line: path search, pairs, gravity, board generation and reshuffle, the rules
of the Twinlink tile-matching puzzle. It also plays a game's replay back
without drawing and prints its result. A tool for developers and testers.")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)

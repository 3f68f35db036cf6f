# The install tree: the installed game plays from a temporary prefix, and the desktop entry and
# metainfo pass their validators (skipped where those are not installed).
if(TARGET twinlink AND TARGET twinlink-cli AND TARGET twinlink_icons)
    add_test(NAME install_into_prefix
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND})
    set_tests_properties(install_into_prefix PROPERTIES
        LABELS install
        ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    add_test(NAME uninstall_leaves_the_prefix_as_it_was
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/uninstall_test.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    set_tests_properties(uninstall_leaves_the_prefix_as_it_was PROPERTIES LABELS install)
    add_test(NAME desktop_metadata_valid
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/validate_metadata.sh
                     ${PROJECT_SOURCE_DIR}/dist/linux/${TWINLINK_APP_ID}.desktop
                     ${CMAKE_BINARY_DIR}/dist/${TWINLINK_APP_ID}.metainfo.xml)
    set_tests_properties(desktop_metadata_valid PROPERTIES LABELS install SKIP_RETURN_CODE 77)
endif()

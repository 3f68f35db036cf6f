twinlink_add_test(framework_scenes_events_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/general_options_test.cpp
    LIBS twinlink_framework)

twinlink_add_test(monetisation_retention_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/retention/analytics_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/date_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/full_screen_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/notification_handler_test.cpp
    LIBS twinlink_monetisation)

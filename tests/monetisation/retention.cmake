twinlink_add_test(monetisation_retention_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/retention/analytics_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/date_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/full_screen_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/notification_handler_test.cpp
    LIBS twinlink_monetisation)
twinlink_add_test(monetisation_reward_popups_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/retention/reward_popups_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/retention/lucky_draw_test.cpp
    LIBS twinlink_monetisation)
twinlink_add_test(monetisation_social_popups_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/retention/social_popups_test.cpp
    LIBS twinlink_monetisation)

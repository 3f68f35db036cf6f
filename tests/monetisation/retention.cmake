twinlink_add_test(monetisation_retention_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/analytics/analytics_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/rewards/date_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/analytics/full_screen_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/analytics/notification_handler_test.cpp
    LIBS twinlink_monetisation)
twinlink_add_test(monetisation_reward_popups_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/rewards/reward_popups_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/rewards/lucky_draw_test.cpp
    LIBS twinlink_monetisation)
twinlink_add_test(monetisation_social_popups_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/social/social_popups_test.cpp
    LIBS twinlink_monetisation)

# The start-up services both ads and rewards use: analytics and crash reports with the game's
# analytics events, reminder notifications and the first-launch full screen.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/analytics/analytics_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analytics/analytics_service.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analytics/game_analytics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analytics/full_screen_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analytics/notification_handler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analytics/notification_service.cpp
)

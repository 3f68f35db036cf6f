# Retention services: the gift clocks, analytics and crash reports, reminder notifications and the
# first-launch full screen.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/analytics/game_analytics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/analytics_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/analytics_service.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/date_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/full_screen_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/notification_handler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/notification_service.cpp
)

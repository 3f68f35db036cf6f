twinlink_add_test(framework_scenes_events_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/general_options_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/priority_list_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/priority_event_dispatcher_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/event_listener_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/event_view_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/event_manager_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scene_manager_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/base_scene_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/loading_bar_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scene_flow_scenario_test.cpp
    LIBS twinlink_framework)

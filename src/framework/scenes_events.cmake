# Scene manager and scene base, the priority event bus and the named-event manager.
target_sources(twinlink_framework PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/general_options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_type.cpp
    ${CMAKE_CURRENT_LIST_DIR}/priority_event_dispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_dispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_listener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/base_event.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/base_scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loading_bar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dont_destroy.cpp
)

target_sources(twinlink_framework PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/general_options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_type.cpp
    ${CMAKE_CURRENT_LIST_DIR}/priority_event_dispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_dispatcher.cpp
)

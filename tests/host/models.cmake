twinlink_add_test(host_models_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/render/render_model_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/render/textures_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/canvas_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/event_system_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/keyboard_focus_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/audio_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/audio_limiter_test.cpp
    LIBS twinlink_host
    LABELS host)
target_include_directories(host_models_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# Tests of the SDL backend, run on SDL's dummy video and audio drivers.
if(TARGET twinlink_sdl)
    add_executable(sdl_backend_tests
        ${CMAKE_CURRENT_LIST_DIR}/frame_pacer_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scaled_copies_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_backend_render_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_input_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_platform_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_text_test.cpp)
    target_link_libraries(sdl_backend_tests PRIVATE twinlink_sdl GTest::gmock GTest::gtest GTest::gtest_main)
    target_include_directories(sdl_backend_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    # One property per variable: gtest_discover_tests passes each value on as it is.
    gtest_discover_tests(sdl_backend_tests DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy"
                   ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy"
                   LABELS "sdl")
endif()

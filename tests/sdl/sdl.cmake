# Tests of the SDL backend, run on SDL's dummy video and audio drivers.
if(TARGET twinlink_sdl)
    add_executable(sdl_backend_tests
        ${CMAKE_CURRENT_LIST_DIR}/alsa_messages_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frame_pacer_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scaled_copies_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_backend_render_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_input_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_platform_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sdl_text_test.cpp)
    target_link_libraries(sdl_backend_tests PRIVATE twinlink_sdl GTest::gmock GTest::gtest GTest::gtest_main ${CMAKE_DL_LIBS})
    target_include_directories(sdl_backend_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    # One property per variable: gtest_discover_tests passes each value on as it is.
    gtest_discover_tests(sdl_backend_tests DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy"
                   ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy"
                   LABELS "sdl")
endif()
# The real window, on a virtual X display without a window manager (Debian's xvfb).
find_program(TWINLINK_XVFB Xvfb)
if(TARGET twinlink_sdl AND TWINLINK_XVFB)
    add_executable(sdl_window_tests ${CMAKE_CURRENT_LIST_DIR}/sdl_window_test.cpp)
    target_link_libraries(sdl_window_tests PRIVATE twinlink_sdl GTest::gtest GTest::gtest_main ${CMAKE_DL_LIBS})
    target_include_directories(sdl_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME sdl_window_on_bare_x
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_on_bare_x.sh $<TARGET_FILE:sdl_window_tests>)
    set_tests_properties(sdl_window_on_bare_x PROPERTIES LABELS "sdl"
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/system_libraries.lsan.supp")
endif()

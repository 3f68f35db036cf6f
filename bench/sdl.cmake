# The SDL backend's frame, memory and start-up figures on the software renderer.
if(TWINLINK_WITH_SDL)
    add_executable(bench_sdl ${CMAKE_CURRENT_LIST_DIR}/sdl_bench.cpp ${PROJECT_SOURCE_DIR}/tools/sdl_demo_scene.cpp)
    target_link_libraries(bench_sdl PRIVATE twinlink_app twinlink_sdl benchmark::benchmark_main)
    target_include_directories(bench_sdl PRIVATE ${PROJECT_SOURCE_DIR}/tools)
endif()
# The windowed game at rest (idle CPU and peak memory), alone in its process.
if(TWINLINK_WITH_SDL)
    add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
    target_link_libraries(bench_window PRIVATE twinlink_app twinlink_sdl benchmark::benchmark_main)
endif()

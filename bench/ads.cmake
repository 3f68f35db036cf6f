# The start through the loading screen and the play screen with a banner (null backend and SDL).
if(TWINLINK_WITH_SDL)
    add_executable(bench_ads ${CMAKE_CURRENT_LIST_DIR}/ads_bench.cpp)
    target_link_libraries(bench_ads PRIVATE twinlink_app twinlink_sdl benchmark::benchmark_main)
endif()

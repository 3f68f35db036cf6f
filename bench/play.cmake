add_executable(bench_play ${CMAKE_CURRENT_LIST_DIR}/play_bench.cpp)
target_link_libraries(bench_play PRIVATE twinlink_app benchmark::benchmark_main)

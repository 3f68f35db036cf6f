add_executable(bench_prefs ${CMAKE_CURRENT_LIST_DIR}/prefs_bench.cpp)
target_link_libraries(bench_prefs PRIVATE twinlink_host benchmark::benchmark_main)

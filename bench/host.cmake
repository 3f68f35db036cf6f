add_executable(bench_host ${CMAKE_CURRENT_LIST_DIR}/host_bench.cpp)
target_link_libraries(bench_host PRIVATE twinlink_host benchmark::benchmark_main)

add_executable(bench_board ${CMAKE_CURRENT_LIST_DIR}/board_bench.cpp)
target_link_libraries(bench_board PRIVATE twinlink_board benchmark::benchmark_main)

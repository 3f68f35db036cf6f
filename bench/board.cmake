add_executable(bench_board ${CMAKE_CURRENT_LIST_DIR}/board_bench.cpp)
target_link_libraries(bench_board PRIVATE twinlink_board benchmark::benchmark_main)
# The allocation counter and the board test helpers are shared with the board tests.
target_include_directories(bench_board PRIVATE ${PROJECT_SOURCE_DIR}/tests)

add_executable(bench_game ${CMAKE_CURRENT_LIST_DIR}/game_bench.cpp)
target_link_libraries(bench_game PRIVATE twinlink_game twinlink_menu benchmark::benchmark_main)

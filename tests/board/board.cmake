twinlink_add_test(board_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/board_matrix_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/board_reshuffle_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/cell_and_ids_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/core_game_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/game_strategy_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/path_search_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/random_source_test.cpp
    LIBS twinlink_board)

# Replaces the global operator new to count allocations, so it stays a program of its own.
twinlink_add_test(board_alloc_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/path_search_alloc_test.cpp
    LIBS twinlink_board)

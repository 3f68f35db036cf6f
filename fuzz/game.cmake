# Fuzz target of the stored board: arbitrary text as the stored matrix, decoded and rebuilt.
twinlink_add_fuzz(fuzz_saved_board
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_saved_board.cpp
    ${PROJECT_SOURCE_DIR}/src/game/stored_int_array.cpp
    ${PROJECT_SOURCE_DIR}/src/game/saved_board.cpp
    ${PROJECT_SOURCE_DIR}/src/board/board_matrix.cpp
    ${PROJECT_SOURCE_DIR}/src/board/cell.cpp
    ${PROJECT_SOURCE_DIR}/src/board/base_util.cpp
    ${PROJECT_SOURCE_DIR}/src/board/core_game.cpp
    ${PROJECT_SOURCE_DIR}/src/board/path_search.cpp
    ${PROJECT_SOURCE_DIR}/src/board/random_source.cpp
    ${PROJECT_SOURCE_DIR}/src/board/board_reshuffle.cpp)

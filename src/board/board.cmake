target_sources(twinlink_board PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/base_util.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_matrix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_reshuffle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core_game.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_strategy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/path_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/random_source.cpp
)

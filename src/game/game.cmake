target_sources(twinlink_game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ad_orchestrator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ad_types.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_enums.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_sounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stored_int_array.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/saved_board.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_event_log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replay_keeper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/daily_challenge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/leisure_mode_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/time_mode_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/challenge_mode_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/survival_mode_manager.cpp
)

twinlink_add_test(game_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ad_orchestrator_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/game_sounds_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stored_int_array_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/saved_board_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/game_manager_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/mode_managers_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/host_random_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/replay_keeper_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/daily_challenge_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/daily_game_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/statistics_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/statistics_recorder_test.cpp
    LIBS twinlink_game twinlink_menu)

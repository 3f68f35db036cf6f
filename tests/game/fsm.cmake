twinlink_add_test(game_fsm_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/custom_fsm_manager_test.cpp
    LIBS twinlink_game)

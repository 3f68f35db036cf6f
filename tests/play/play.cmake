twinlink_add_test(play_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/map_ui_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/board_feel_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/hud_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/theme_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui_animation_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/game_scene_test.cpp
    LIBS twinlink_play)

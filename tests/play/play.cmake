twinlink_add_test(play_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/map_ui_test.cpp
    LIBS twinlink_play)

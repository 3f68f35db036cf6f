twinlink_add_test(menu_audio_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_switches_test.cpp
    LIBS twinlink_menu twinlink_game)

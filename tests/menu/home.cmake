twinlink_add_test(menu_home_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/home_scene_test.cpp ${CMAKE_CURRENT_LIST_DIR}/statistics_page_test.cpp
    LIBS twinlink_menu twinlink_game)

twinlink_add_test(app_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/game_assets_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/services_test.cpp
    LIBS twinlink_app)

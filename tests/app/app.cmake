twinlink_add_test(app_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/headless/script_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/generated/game_assets_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/program/playback_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/program/services_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scenes/press_sounds_test.cpp
    LIBS twinlink_app)

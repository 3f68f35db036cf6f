twinlink_add_test(app_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
    LIBS twinlink_app)

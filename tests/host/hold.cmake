twinlink_add_test(host_hold_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_hold_test.cpp
    LIBS twinlink_host
    LABELS host)

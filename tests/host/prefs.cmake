twinlink_add_test(host_prefs_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/prefs_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sqlite_prefs_store_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sqlite_prefs_store_crash_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/data_dir_test.cpp
    LIBS twinlink_host
    LABELS host)

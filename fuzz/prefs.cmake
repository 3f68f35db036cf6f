# Fuzz target of the preference file reader: arbitrary bytes as prefs.sqlite3.
twinlink_add_fuzz(fuzz_prefs_file
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_prefs_file.cpp
    ${PROJECT_SOURCE_DIR}/src/host/prefs.cpp
    ${PROJECT_SOURCE_DIR}/src/host/log.cpp
    ${PROJECT_SOURCE_DIR}/src/host/cached_prefs_store.cpp
    ${PROJECT_SOURCE_DIR}/src/host/memory_prefs_store.cpp
    ${PROJECT_SOURCE_DIR}/src/host/sqlite_prefs_store.cpp
    ${PROJECT_SOURCE_DIR}/src/host/regular_file.cpp
    ${PROJECT_SOURCE_DIR}/src/host/safe_file.cpp
    ${PROJECT_SOURCE_DIR}/src/host/web_page.cpp)
target_link_libraries(fuzz_prefs_file PRIVATE SQLite::SQLite3)

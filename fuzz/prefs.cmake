# Fuzz target of the preference file reader: arbitrary bytes as prefs.sqlite3.
add_executable(fuzz_prefs_file
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_prefs_file.cpp
    ${PROJECT_SOURCE_DIR}/src/host/prefs.cpp
    ${PROJECT_SOURCE_DIR}/src/host/log.cpp
    ${PROJECT_SOURCE_DIR}/src/host/cached_prefs_store.cpp
    ${PROJECT_SOURCE_DIR}/src/host/memory_prefs_store.cpp
    ${PROJECT_SOURCE_DIR}/src/host/sqlite_prefs_store.cpp)
target_include_directories(fuzz_prefs_file PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(fuzz_prefs_file PRIVATE SQLite::SQLite3)
target_compile_options(fuzz_prefs_file PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
target_link_options(fuzz_prefs_file PRIVATE -fsanitize=fuzzer,address,undefined)
set_target_properties(fuzz_prefs_file PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)

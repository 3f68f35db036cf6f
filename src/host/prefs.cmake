# The preference store: facade, in-memory and SQLite stores, and the data directory they live in.
target_sources(twinlink_host PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/prefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cached_prefs_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memory_prefs_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sqlite_prefs_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_dir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/safe_file.cpp)

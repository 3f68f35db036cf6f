# End-to-end scripts through the built game (needs the twinlink program, and twinlink-cli for its replays).
if(TARGET twinlink AND TARGET twinlink-cli)
    twinlink_add_test(e2e_tests
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e_test.cpp ${CMAKE_CURRENT_LIST_DIR}/process_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/replay_test.cpp ${CMAKE_CURRENT_LIST_DIR}/daily_test.cpp ${CMAKE_CURRENT_LIST_DIR}/statistics_test.cpp
        LIBS twinlink_game nlohmann_json::nlohmann_json SQLite::SQLite3
        LABELS e2e)
    target_compile_definitions(e2e_tests PRIVATE
        TWINLINK_BINARY="$<TARGET_FILE:twinlink>"
        TWINLINK_CLI="$<TARGET_FILE:twinlink-cli>"
        TWINLINK_E2E_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
    add_dependencies(e2e_tests twinlink twinlink-cli)
endif()

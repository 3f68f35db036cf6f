# Runs the built twinlink-cli on request lines; only when the tools are part of the build.
if(TARGET twinlink-cli)
    twinlink_add_test(twinlink_cli_tests
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/twinlink_cli_test.cpp
        LIBS twinlink_board nlohmann_json::nlohmann_json)
    target_compile_definitions(twinlink_cli_tests PRIVATE TWINLINK_CLI_PATH="$<TARGET_FILE:twinlink-cli>")
    add_dependencies(twinlink_cli_tests twinlink-cli)
endif()

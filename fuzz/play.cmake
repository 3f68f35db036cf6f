# Fuzz targets of the play screen's and the program's readers of outside data: the theme asset,
# headless scripts and the command line.
twinlink_add_fuzz(fuzz_script
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_script.cpp
    ${PROJECT_SOURCE_DIR}/src/app/headless/script.cpp
    ${PROJECT_SOURCE_DIR}/src/host/cxx_compat.cpp)

twinlink_add_fuzz(fuzz_theme_resource
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_theme_resource.cpp
    ${PROJECT_SOURCE_DIR}/src/play/theme.cpp
    ${PROJECT_SOURCE_DIR}/src/play/theme_resource.cpp)
twinlink_fuzz_link(fuzz_theme_resource twinlink_game twinlink_host nlohmann_json::nlohmann_json)

# The game's command line (program::ParseArguments); the rest of the program comes from the app
# library, uninstrumented.
twinlink_add_fuzz(fuzz_command_line
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_command_line.cpp
    ${PROJECT_SOURCE_DIR}/src/app/program/program.cpp)
twinlink_fuzz_link(fuzz_command_line twinlink_app)

# twinlink-cli, the developer tool; it lands in the top of the build folder (build/twinlink-cli).
add_executable(twinlink-cli
    ${CMAKE_CURRENT_LIST_DIR}/twinlink_cli.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_lab.cpp)
# `replay` plays a replay back through the game itself (app/program/playback.hpp).
target_link_libraries(twinlink-cli PRIVATE twinlink_board twinlink_app nlohmann_json::nlohmann_json)
set_target_properties(twinlink-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# `twinlink-cli --version` prints the project's version.
target_link_libraries(twinlink-cli PRIVATE twinlink_version)

# Fuzz target of the board lab's request reader (tools/board_lab.cpp) with the board code it
# drives, all instrumented.
file(GLOB TWINLINK_FUZZ_BOARD_SOURCES ${PROJECT_SOURCE_DIR}/src/board/*.cpp)
twinlink_add_fuzz(fuzz_board_lab
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_board_lab.cpp
    ${PROJECT_SOURCE_DIR}/tools/board_lab.cpp
    ${TWINLINK_FUZZ_BOARD_SOURCES})
target_include_directories(fuzz_board_lab PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(fuzz_board_lab PRIVATE nlohmann_json::nlohmann_json)

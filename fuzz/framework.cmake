# Fuzz targets of the framework's text helpers. Each builds only the sources under test, so a target
# does not drag in the host.
set(TWINLINK_FRAMEWORK_SRC ${PROJECT_SOURCE_DIR}/src/framework)

function(twinlink_framework_fuzz name)
    twinlink_add_fuzz(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json ICU::uc)
endfunction()

twinlink_framework_fuzz(fuzz_to_string_format
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_to_string_format.cpp
    ${TWINLINK_FRAMEWORK_SRC}/class_extensions_text.cpp)

twinlink_framework_fuzz(fuzz_sprite_sheet_index
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_sprite_sheet_index.cpp
    ${TWINLINK_FRAMEWORK_SRC}/sprite_sheet_index.cpp
    ${TWINLINK_FRAMEWORK_SRC}/base_utils_text.cpp)

twinlink_framework_fuzz(fuzz_path_strings
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_path_strings.cpp
    ${TWINLINK_FRAMEWORK_SRC}/base_utils_text.cpp
    ${TWINLINK_FRAMEWORK_SRC}/class_extensions_text.cpp
    ${TWINLINK_FRAMEWORK_SRC}/stream_helper.cpp)

# Fuzz targets of the framework's text helpers. Each builds only the sources under test, so a target
# does not drag in the host.
set(TWINLINK_FRAMEWORK_SRC ${PROJECT_SOURCE_DIR}/src/framework)

function(twinlink_framework_fuzz name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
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

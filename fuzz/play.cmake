# Fuzz targets of the play screen's and the program's readers of outside data: the theme asset
# and headless scripts.
function(twinlink_play_fuzz name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

twinlink_play_fuzz(fuzz_script
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_script.cpp
    ${PROJECT_SOURCE_DIR}/src/app/script.cpp)

twinlink_play_fuzz(fuzz_theme_resource
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_theme_resource.cpp
    ${PROJECT_SOURCE_DIR}/src/play/theme.cpp
    ${PROJECT_SOURCE_DIR}/src/play/theme_resource.cpp)
target_link_libraries(fuzz_theme_resource PRIVATE twinlink_game twinlink_host nlohmann_json::nlohmann_json)

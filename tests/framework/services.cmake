# Tests of the framework services.
twinlink_add_test(framework_services_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/base_path_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/base_utils_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/class_extensions_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sprite_sheet_index_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stream_helper_test.cpp
    LIBS twinlink_framework
)

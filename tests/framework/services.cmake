# Tests of the framework services.
twinlink_add_test(framework_services_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/base_path_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/base_utils_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/class_extensions_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/class_extensions_host_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/localization_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/music_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scene_object_helper_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/simple_pool_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sound_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sprite_collection_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sprite_sheet_index_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stream_helper_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texture_manager_test.cpp
    LIBS twinlink_framework
)

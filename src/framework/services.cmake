# Framework services: sound and music controllers, textures and sprite collections, resource paths,
# localisation and utilities, the object pool.
target_sources(twinlink_framework PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/app_version.cpp
    ${CMAKE_CURRENT_LIST_DIR}/base_path.cpp
    ${CMAKE_CURRENT_LIST_DIR}/base_utils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/base_utils_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/class_extensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/class_extensions_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/localization.cpp
    ${CMAKE_CURRENT_LIST_DIR}/music_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resource_catalog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_object_helper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simple_pool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sprite_collection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sprite_sheet_index.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stream_helper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/texture_manager.cpp
)

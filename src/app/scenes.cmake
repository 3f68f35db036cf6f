# The scene builders: the scene list, the boot, home, play and ads demonstration scenes, and the
# pieces of a scene that are not dialogs (camera, background, sound holder templates).
target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/scenes/holders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes/home_scene_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes/menu_sample_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes/play_scene_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes/scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes/statistics_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes/ui_kit.cpp
)

# Play screen: board view, tile themes, play scenes, the play pop-ups and their stack HUD1, UI animations.
target_sources(twinlink_play PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/animation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_dressing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/change_theme_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fill_to_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_complete_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lose_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loop_scale_tween_anim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_ui.cpp
    ${CMAKE_CURRENT_LIST_DIR}/move_tween_anim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pause_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ripple_button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rotate_object.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scale_tween_anim.cpp
    ${CMAKE_CURRENT_LIST_DIR}/show_process.cpp
    ${CMAKE_CURRENT_LIST_DIR}/summaries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/survival_mode_scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_resource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/themes_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_item_animation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/yes_no_popup.cpp
)

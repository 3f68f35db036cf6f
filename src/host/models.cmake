# The host's render model, canvas UI, input, audio model and null backend.
target_sources(twinlink_host PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_limiter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/null_backend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/box_filter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/camera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/draw_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/line_renderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/render_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/sorting_layers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/sprite_renderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/textures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/canvas_renderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/event_system.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/graphic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/keyboard_focus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/rect_transform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/scroll_rect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/ui_traversal.cpp
)

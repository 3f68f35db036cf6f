# The SDL2 backend: window, renderer, text, input, audio, screenshots, emoji glyphs.
target_sources(twinlink_sdl PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/emoji_glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_pacer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scaled_copies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_backend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_text.cpp
)

# The SDL2 backend: window, renderer, text, input, audio, screenshots, emoji glyphs.
target_sources(twinlink_sdl PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/alsa_messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emoji_glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_pacer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scaled_copies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_backend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_platform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_text.cpp
)
# Fonts are found through fontconfig where there is one (not on Android: there the game is
# given its fonts' folder).
if(TARGET Fontconfig::Fontconfig)
    target_link_libraries(twinlink_sdl PRIVATE Fontconfig::Fontconfig)
    target_compile_definitions(twinlink_sdl PRIVATE TWINLINK_HAVE_FONTCONFIG=1)
endif()
# dlopen, for ALSA's message handler (host/sdl/alsa_messages.hpp).
target_link_libraries(twinlink_sdl PRIVATE ${CMAKE_DL_LIBS})

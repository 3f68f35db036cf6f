# Art and sounds generated at start-up (no binary assets): tile themes, interface sprites,
# synthesised effects and music. Colour emoji need the SDL backend's SDL_ttf.
target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/generated/app_icon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/art_and_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/atlas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/emoji_source.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/promo_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/raster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/reward_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/sound_synth.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/tile_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/ui_art.cpp
)
# The app layer may use the SDL backend (the emoji glyphs here, the window in backend_factory.cpp).
if(TWINLINK_WITH_SDL)
    target_compile_definitions(twinlink_app PRIVATE TWINLINK_WITH_SDL_BACKEND=1)
endif()

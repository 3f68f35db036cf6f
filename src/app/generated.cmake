# Art and sounds generated at start-up (no binary assets): tile themes, interface sprites,
# synthesised effects and music, the placeholders for whatever the generator has not drawn, and
# the data assets built into the program. Colour emoji need the SDL backend's SDL_ttf.
set(TWINLINK_THEME_ASSET ${CMAKE_CURRENT_LIST_DIR}/../../assets/ThemeResource.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TWINLINK_THEME_ASSET})
file(READ ${TWINLINK_THEME_ASSET} TWINLINK_THEME_JSON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/generated/theme_resource_json.cpp.in
               ${CMAKE_BINARY_DIR}/generated/app/theme_resource_json.cpp @ONLY)
target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/generated/app_icon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/art_and_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/atlas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/emoji_source.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/game_assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/placeholder_assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/promo_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/raster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/reward_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/sound_synth.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/tile_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/ui_art.cpp
    ${CMAKE_BINARY_DIR}/generated/app/theme_resource_json.cpp
)

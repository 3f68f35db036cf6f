# Art and sounds generated at start-up (no binary assets): tile themes, interface sprites,
# synthesised effects and music. Colour emoji need the SDL backend's SDL_ttf.
target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/generated/art_and_sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/atlas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/emoji_source.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/raster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/sound_synth.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/tile_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generated/ui_art.cpp
)
if(TWINLINK_WITH_SDL)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/generated/emoji_source.cpp
        PROPERTIES COMPILE_DEFINITIONS TWINLINK_GENERATED_WITH_SDL=1)
endif()

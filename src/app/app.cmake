# The composition root, in folders that say what they hold:
#   program/    the twinlink program: main(), the command line, the backend, the process-wide
#               services and the ads' set-up
#   scenes/     the scene builders and the pieces of a scene that are not dialogs
#   popups/     the layouts of the pop-ups on the surviving canvas (rewards, social)
#   headless/   the script language, its runner and the state dump
#   generated/  the art and sound generated at start-up, the placeholders and the data assets
# (generated.cmake lists the generator.) This fragment holds the program.
set(TWINLINK_AD_CONFIGS_ASSET ${CMAKE_CURRENT_LIST_DIR}/../../assets/ad_configs.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TWINLINK_AD_CONFIGS_ASSET})
file(READ ${TWINLINK_AD_CONFIGS_ASSET} TWINLINK_AD_CONFIGS_JSON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/program/ad_configs_json.cpp.in
               ${CMAKE_BINARY_DIR}/generated/app/ad_configs_json.cpp @ONLY)

target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/program/ads_setup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/backend_factory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/playback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/program.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/services.cpp
    ${CMAKE_BINARY_DIR}/generated/app/ad_configs_json.cpp
)

if(TWINLINK_BUILD_APPS)
    add_executable(twinlink ${CMAKE_CURRENT_LIST_DIR}/program/main.cpp)
    target_link_libraries(twinlink PRIVATE twinlink_app)
endif()
# `twinlink --version` prints the project's version. Public: the command-line fuzz target compiles
# program/program.cpp itself and gets the definition through this library.
target_link_libraries(twinlink_app PUBLIC twinlink_version)
# The app layer may use the SDL backend (the emoji glyphs in generated/, the window in
# program/backend_factory.cpp).
if(TWINLINK_WITH_SDL)
    target_compile_definitions(twinlink_app PRIVATE TWINLINK_WITH_SDL_BACKEND=1)
endif()

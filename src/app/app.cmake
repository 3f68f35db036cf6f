# The designer's layer: scene builders, templates, placeholder assets, the headless script
# runner and the twinlink program.
set(TWINLINK_THEME_ASSET ${CMAKE_CURRENT_LIST_DIR}/../../assets/ThemeResource.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TWINLINK_THEME_ASSET})
file(READ ${TWINLINK_THEME_ASSET} TWINLINK_THEME_JSON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/theme_resource_json.cpp.in
               ${CMAKE_BINARY_DIR}/generated/app/theme_resource_json.cpp @ONLY)
set(TWINLINK_AD_CONFIGS_ASSET ${CMAKE_CURRENT_LIST_DIR}/../../assets/ad_configs.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TWINLINK_AD_CONFIGS_ASSET})
file(READ ${TWINLINK_AD_CONFIGS_ASSET} TWINLINK_AD_CONFIGS_JSON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ad_configs_json.cpp.in
               ${CMAKE_BINARY_DIR}/generated/app/ad_configs_json.cpp @ONLY)

target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ads_setup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/backend_factory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_dressing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/holders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/home_scene_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_sample_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/named_theme_item.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reward_popups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/placeholder_assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/play_scene_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popup_kit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social_popups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_dump.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_kit.cpp
    ${CMAKE_BINARY_DIR}/generated/app/theme_resource_json.cpp
    ${CMAKE_BINARY_DIR}/generated/app/ad_configs_json.cpp
)

if(TWINLINK_BUILD_APPS)
    add_executable(twinlink ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
    target_link_libraries(twinlink PRIVATE twinlink_app)
endif()
# `twinlink --version` prints the project's version.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             TWINLINK_VERSION="${PROJECT_VERSION}")

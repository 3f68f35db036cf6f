# Sound and music holders, the status and volume switches, and the toast label.
target_sources(twinlink_menu PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/sound_base.cpp
    ${CMAKE_CURRENT_LIST_DIR}/music_base.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pref_handler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/volume_switch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_setting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/music_button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toast_handler.cpp
)

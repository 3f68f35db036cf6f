# Home screen: the start scene's root component and the scene loads the screens share.
target_sources(twinlink_menu PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/back_key_goes_home.cpp
    ${CMAKE_CURRENT_LIST_DIR}/daily_status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/home_scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_loads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/statistics_page.cpp
)

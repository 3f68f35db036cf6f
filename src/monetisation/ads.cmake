# The ad orchestrator, the network waterfall and the ad configuration record. (The orchestrator
# contract that the screens call, with its pages, actions and rewarded-video callback, is
# game/ad_orchestrator.hpp: the game manager is its lowest caller.)
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ads/ad_configs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ads/ad_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ads/ad_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ads/banner_clearance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ads/named_popups.cpp
)

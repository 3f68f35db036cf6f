# The ad configuration record. (The orchestrator contract that the screens call, with its pages,
# actions and rewarded-video callback, is game/ad_orchestrator.hpp: the game manager is its lowest
# caller.)
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ad_configs.cpp
)

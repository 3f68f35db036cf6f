# The ad orchestrator contract (pages, actions, rewarded-video callback) and the ad configuration record.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ad_types.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ad_orchestrator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ad_configs.cpp
)

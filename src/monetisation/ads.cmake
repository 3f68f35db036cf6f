# The ad orchestrator and the network waterfall.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ads/ad_controller.cpp
)
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ads/ad_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ads/banner_clearance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ads/named_popups.cpp
)

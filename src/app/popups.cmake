# The layouts of the retention pop-ups on the canvas that survives scene loads: the reward
# pop-ups, rating, sharing, exit and cross-promotion, and the kit they share.
target_sources(twinlink_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/popups/popup_kit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popups/reward_popups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popups/social_popups.cpp
)

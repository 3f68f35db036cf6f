# The reward pop-ups (timed rewards, coins, gift box, watch to unlock), the home screen's gift
# offers and the prize wheels.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/retention/coin_burst.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/coins_added_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/daily_gift_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/gift_box_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/home_gift_offers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/lucky_draw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/offline_earnings_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/reward_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/watch_to_unlock_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/welcome_gift_page.cpp
)

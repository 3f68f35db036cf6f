# The timed rewards and their clocks (the date controller), the reward pop-ups (coins, gift box,
# watch to unlock), the home screen's gift offers and the prize wheels.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/rewards/coin_burst.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/coins_added_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/coin_offer_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/daily_gift_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/date_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/gift_box_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/home_gift_offers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/lucky_draw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/offline_earnings_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/reward_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/watch_to_unlock_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rewards/welcome_gift_page.cpp
)

# Rating, sharing, exit, the menu ad, the more-games tile, the social follow panel and the ads
# demonstration page.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/social/exit_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social/menu_ad_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social/menu_sample.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social/other_game_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social/rate_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social/share_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/social/social_btns_controller.cpp
)

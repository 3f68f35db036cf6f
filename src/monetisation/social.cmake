# Rating, sharing, exit, the menu ad, the more-games tile, the social follow panel and the ads
# demonstration page.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/retention/exit_popup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/menu_ad_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/menu_sample.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/other_game_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/rate_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/share_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/retention/social_btns_controller.cpp
)

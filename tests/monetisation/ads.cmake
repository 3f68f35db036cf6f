twinlink_add_test(monetisation_ads_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/network/simulated_ad_network_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/network/simulated_ad_view_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ads/ad_controller_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ads/ad_manager_test.cpp
    LIBS twinlink_monetisation)

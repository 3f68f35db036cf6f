# The ad network's interface and the simulated desktop network.
target_sources(twinlink_monetisation PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/network/simulated_ad_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/network/simulated_ad_network.cpp
    ${CMAKE_CURRENT_LIST_DIR}/network/simulated_ad_view.cpp
)

# Fuzz target of the --ad-config file reader (app_ads::ReadConfigFile) with the record it builds
# (Ad_Configs), both instrumented; the rest of the program comes from the app library,
# uninstrumented.
twinlink_add_fuzz(fuzz_ad_config
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_ad_config.cpp
    ${PROJECT_SOURCE_DIR}/src/app/program/ads_setup.cpp
    ${PROJECT_SOURCE_DIR}/src/monetisation/ads/ad_configs.cpp)
twinlink_fuzz_link(fuzz_ad_config twinlink_app)

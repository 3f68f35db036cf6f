twinlink_add_test(monetisation_contract_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ads/ad_configs_test.cpp
    LIBS twinlink_monetisation)
target_compile_definitions(monetisation_contract_tests PRIVATE TWINLINK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

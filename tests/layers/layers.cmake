# The layer order of src/: a rule table with its unit tests, and the check of the real tree.
add_library(twinlink_layer_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cpp)
target_include_directories(twinlink_layer_rules PUBLIC ${PROJECT_SOURCE_DIR}/tests)
add_executable(layer_order ${CMAKE_CURRENT_LIST_DIR}/layer_order.cpp)
target_link_libraries(layer_order PRIVATE twinlink_layer_rules)
add_test(NAME layer_order COMMAND layer_order ${PROJECT_SOURCE_DIR}/src)
# Only the app's own tests build on the composition root.
add_test(NAME layer_order_tests COMMAND layer_order --app-only ${PROJECT_SOURCE_DIR}/tests)
twinlink_add_test(layer_rules_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/layer_rules_test.cpp
    LIBS twinlink_layer_rules)

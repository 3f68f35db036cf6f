# twinlink-random-play: seeded random play of the headless game (build/twinlink-random-play);
# a short run is a test of the sanitizer build, `make soak` a long one.
add_executable(twinlink-random-play ${CMAKE_CURRENT_LIST_DIR}/random_play.cpp)
target_link_libraries(twinlink-random-play PRIVATE twinlink_app)
target_include_directories(twinlink-random-play PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_target_properties(twinlink-random-play PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

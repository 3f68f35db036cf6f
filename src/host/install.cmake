# Finding the game's installed data relative to the program.
target_sources(twinlink_host PRIVATE ${CMAKE_CURRENT_LIST_DIR}/install_paths.cpp)

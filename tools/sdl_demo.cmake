# twinlink-sdl-demo: the SDL backend with a test scene and the generated art (build/twinlink-sdl-demo).
if(TWINLINK_WITH_SDL)
    add_executable(twinlink-sdl-demo ${CMAKE_CURRENT_LIST_DIR}/sdl_demo.cpp ${CMAKE_CURRENT_LIST_DIR}/sdl_demo_scene.cpp)
    target_link_libraries(twinlink-sdl-demo PRIVATE twinlink_app twinlink_sdl)
    target_include_directories(twinlink-sdl-demo PRIVATE ${CMAKE_CURRENT_LIST_DIR})
    set_target_properties(twinlink-sdl-demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

# The live mix recorded through SDL's disk audio driver (needs the SDL backend).
if(TARGET twinlink_sdl)
    twinlink_add_test(mix_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/mix_test.cpp LIBS twinlink_app LABELS sdl)
endif()

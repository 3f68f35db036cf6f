# The art and sound generator of the app layer, on the null backend.
if(TARGET twinlink_app)
    twinlink_add_test(generated_art_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/art_and_sound_test.cpp LIBS twinlink_app)
endif()

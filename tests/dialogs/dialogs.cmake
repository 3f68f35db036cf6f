twinlink_add_test(dialogs_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/dialog_frame_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/open_dialogs_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/persistent_canvas_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/toast_test.cpp
    LIBS twinlink_dialogs)

# What every screen shares: the pop-up stack with its frames and overlay, the dialog kit, and
# the canvas that survives scene loads.
target_sources(twinlink_dialogs PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dialog_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hud.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mono_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/open_dialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistent_canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/super_image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_kit.cpp
)

# twinlink-icons renders the game's icon for the icon theme at build time (no binary art in
# the repository); the PNGs land in build/icons/<n>x<n>/apps/ and are installed from there.
# A cross build (Android) renders them with a desktop build of the tool instead; the web build
# makes the tool WebAssembly too, run by Node.js (the toolchain's emulator) on the real files.
if(TWINLINK_WITH_SDL AND (NOT CMAKE_CROSSCOMPILING OR EMSCRIPTEN))
    add_executable(twinlink-icons ${CMAKE_CURRENT_LIST_DIR}/twinlink_icons.cpp)
    target_link_libraries(twinlink-icons PRIVATE twinlink_app twinlink_sdl_libraries)
    if(EMSCRIPTEN)
        # Compiled at once, not fetched: Node.js 18 and later have a fetch() that takes no file names.
        target_link_options(twinlink-icons PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
                            -sWASM_ASYNC_COMPILATION=0)
    endif()
    set_target_properties(twinlink-icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

    set(TWINLINK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
    set(icon_files "")
    foreach(size 16 24 32 48 64 128 256 512)
        list(APPEND icon_files ${TWINLINK_ICON_DIR}/${size}x${size}/apps/${TWINLINK_APP_ID}.png)
    endforeach()
    add_custom_command(OUTPUT ${icon_files}
        COMMAND twinlink-icons ${TWINLINK_ICON_DIR} ${TWINLINK_APP_ID}
        DEPENDS twinlink-icons
        COMMENT "Rendering the icon theme's PNGs")
    add_custom_target(twinlink_icons ALL DEPENDS ${icon_files})
endif()

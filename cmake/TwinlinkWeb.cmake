# The web build (the `web` preset; `make web`): the game compiled to WebAssembly and the page
# around it, all in build-web/web/:
#   index.html, page.js, page.css    our own page: canvas, loading bar, the data folder in
#                                    IndexedDB, one game per browser (dist/web/)
#   twinlink.js, .wasm, .data        the game; the .data file holds the data assets and the two
#                                    DejaVu fonts (the web has no fontconfig)
#   manifest.webmanifest, icons/     installable to a phone's home screen, icons from the game's
#                                    own icon art (twinlink-icons, run by Node.js)
#   sw.js                            the service worker that keeps the files for offline play;
#                                    its cache is named after a hash of the files it keeps
# One thread (no cross-origin isolation needed), WebGL 2, memory that grows as needed.
set(TWINLINK_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(TWINLINK_WEB_SOURCE ${PROJECT_SOURCE_DIR}/dist/web)
set(TWINLINK_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
    "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are (Debian package fonts-dejavu-core)")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${TWINLINK_WEB_FONT_DIR}/${font})
        message(FATAL_ERROR "${TWINLINK_WEB_FONT_DIR}/${font} is missing (scripts/install-deps installs fonts-dejavu-core)")
    endif()
endforeach()

# What the game finds as its data root (host/install_paths.hpp): /app/assets and /app/fonts.
set(web_preload
    "--preload-file=${CMAKE_BINARY_DIR}/assets@/app/assets"
    "--preload-file=${TWINLINK_WEB_FONT_DIR}/DejaVuSans.ttf@/app/fonts/DejaVuSans.ttf"
    "--preload-file=${TWINLINK_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/app/fonts/DejaVuSans-Bold.ttf")

set_target_properties(twinlink PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TWINLINK_WEB_DIR} SUFFIX ".js")
target_link_options(twinlink PRIVATE
    ${web_preload}
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sEXIT_RUNTIME=0
    -lidbfs.js
    "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,ccall"
    # SDL's audio resumes the browser's audio context on the first touch through these (a
    # file: the names' $ would not pass a build tool's command line unharmed).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TWINLINK_WEB_SOURCE}/library-functions.json"
    $<$<CONFIG:Release>:-O3>)
foreach(asset IN LISTS TWINLINK_ASSET_FILES)
    set_property(TARGET twinlink APPEND PROPERTY LINK_DEPENDS ${asset})
endforeach()

# The page's own files, copied as they are.
set(web_page_files index.html page.js page.css)
set(web_page_outputs "")
foreach(file IN LISTS web_page_files)
    add_custom_command(OUTPUT ${TWINLINK_WEB_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${TWINLINK_WEB_SOURCE}/${file} ${TWINLINK_WEB_DIR}/${file}
        DEPENDS ${TWINLINK_WEB_SOURCE}/${file}
        VERBATIM)
    list(APPEND web_page_outputs ${TWINLINK_WEB_DIR}/${file})
endforeach()
configure_file(${TWINLINK_WEB_SOURCE}/manifest.webmanifest.in ${TWINLINK_WEB_DIR}/manifest.webmanifest @ONLY)

# The icons: the sizes a web app manifest and a phone's home screen use.
set(web_icon_sizes 48 64 128 256 512)
set(web_icon_outputs "")
foreach(size IN LISTS web_icon_sizes)
    list(APPEND web_icon_outputs ${TWINLINK_WEB_DIR}/icons/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${web_icon_outputs}
    COMMAND twinlink-icons ${CMAKE_BINARY_DIR}/web-icons ${TWINLINK_APP_ID}
    COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_BINARY_DIR}/web-icons -DTO=${TWINLINK_WEB_DIR}/icons
            "-DSIZES=${web_icon_sizes}" -DNAME=${TWINLINK_APP_ID} -P ${PROJECT_SOURCE_DIR}/cmake/WebIcons.cmake
    DEPENDS twinlink-icons ${PROJECT_SOURCE_DIR}/cmake/WebIcons.cmake
    COMMENT "Rendering the page's icons"
    VERBATIM)

# The service worker last: its cache name is a hash of every file it keeps, so a new build
# replaces the old files in a phone's cache and an unchanged one keeps them.
set(web_cached_files index.html page.js page.css twinlink.js twinlink.wasm twinlink.data manifest.webmanifest)
foreach(size IN LISTS web_icon_sizes)
    list(APPEND web_cached_files icons/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${TWINLINK_WEB_DIR}/sw.js
    COMMAND ${CMAKE_COMMAND} -DIN=${TWINLINK_WEB_SOURCE}/sw.js.in -DOUT=${TWINLINK_WEB_DIR}/sw.js
            -DDIR=${TWINLINK_WEB_DIR} "-DFILES=${web_cached_files}" -P ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake
    DEPENDS twinlink ${web_page_outputs} ${web_icon_outputs} ${TWINLINK_WEB_SOURCE}/sw.js.in
            ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake ${TWINLINK_WEB_DIR}/manifest.webmanifest
    COMMENT "Writing the service worker"
    VERBATIM)
add_custom_target(twinlink_web ALL DEPENDS ${TWINLINK_WEB_DIR}/sw.js)

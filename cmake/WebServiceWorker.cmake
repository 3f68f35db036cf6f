# cmake -DIN=sw.js.in -DOUT=sw.js -DDIR=web -DFILES="a;b" -P WebServiceWorker.cmake
# Writes the service worker with the list of files it keeps and a cache name made from their
# contents: a build that changes any of them gets a cache of its own.
set(hashes "")
set(list "")
foreach(file IN LISTS FILES)
    if(NOT EXISTS "${DIR}/${file}")
        message(FATAL_ERROR "the page's file ${DIR}/${file} is missing")
    endif()
    file(SHA256 "${DIR}/${file}" hash)
    string(APPEND hashes "${file}:${hash}\n")
    string(APPEND list "  './${file}',\n")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING "${all}" 0 16 TWINLINK_WEB_CACHE)
set(TWINLINK_WEB_FILES "${list}")
configure_file("${IN}" "${OUT}" @ONLY)

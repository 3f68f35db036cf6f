# cmake -DFROM=DIR -DTO=DIR -DSIZES="48;64" -DNAME=ID -P WebIcons.cmake
# Copies the icon theme's PNGs that twinlink-icons wrote (FROM/<n>x<n>/apps/NAME.png) to the
# page's icons (TO/icon-<n>.png).
file(MAKE_DIRECTORY "${TO}")
foreach(size IN LISTS SIZES)
    set(from "${FROM}/${size}x${size}/apps/${NAME}.png")
    if(NOT EXISTS "${from}")
        message(FATAL_ERROR "twinlink-icons wrote no ${from}")
    endif()
    file(COPY_FILE "${from}" "${TO}/icon-${size}.png" ONLY_IF_DIFFERENT)
endforeach()

# SDL2 and SDL2_ttf, SDL2_image and SDL2_mixer, as one interface target: twinlink_sdl_libraries.
#
# TWINLINK_SDL_FIND chooses how they are found:
#   PKGCONFIG  pkg-config's modules (a desktop distribution's -dev packages)
#   CONFIG     the libraries' CMake packages (SDL2Config.cmake and the like): an NDK build for
#              Android against SDL built from source, or any SDL installed by CMake; point
#              CMAKE_PREFIX_PATH (or SDL2_DIR, SDL2_ttf_DIR, ...) at them
#   AUTO       pkg-config when it has all four, else the CMake packages (the default)
set(TWINLINK_SDL_FIND AUTO CACHE STRING "How SDL2 and its libraries are found: AUTO, PKGCONFIG or CONFIG")
set_property(CACHE TWINLINK_SDL_FIND PROPERTY STRINGS AUTO PKGCONFIG CONFIG)

add_library(twinlink_sdl_libraries INTERFACE)
set(twinlink_sdl_found "")

if(TWINLINK_SDL_FIND STREQUAL "PKGCONFIG" OR TWINLINK_SDL_FIND STREQUAL "AUTO")
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
        if(TWINLINK_SDL_FIND STREQUAL "PKGCONFIG")
            pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
        else()
            pkg_check_modules(SDL2 QUIET IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
        endif()
    elseif(TWINLINK_SDL_FIND STREQUAL "PKGCONFIG")
        message(FATAL_ERROR "TWINLINK_SDL_FIND=PKGCONFIG, but there is no pkg-config")
    endif()
    if(TARGET PkgConfig::SDL2)
        target_link_libraries(twinlink_sdl_libraries INTERFACE PkgConfig::SDL2)
        set(twinlink_sdl_found "pkg-config")
    endif()
endif()

if(NOT twinlink_sdl_found)
    if(NOT TWINLINK_SDL_FIND STREQUAL "AUTO" AND NOT TWINLINK_SDL_FIND STREQUAL "CONFIG")
        message(FATAL_ERROR "TWINLINK_SDL_FIND is AUTO, PKGCONFIG or CONFIG, not '${TWINLINK_SDL_FIND}'")
    endif()
    find_package(SDL2 2.0.18 REQUIRED CONFIG)
    find_package(SDL2_ttf REQUIRED CONFIG)
    find_package(SDL2_image REQUIRED CONFIG)
    find_package(SDL2_mixer REQUIRED CONFIG)
    # Each package names its target with or without -static by how it was built.
    foreach(lib SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
        if(TARGET ${lib})
            target_link_libraries(twinlink_sdl_libraries INTERFACE ${lib})
        elseif(TARGET ${lib}-static)
            target_link_libraries(twinlink_sdl_libraries INTERFACE ${lib}-static)
        else()
            message(FATAL_ERROR "the CMake package of ${lib} defines neither ${lib} nor ${lib}-static")
        endif()
    endforeach()
    set(twinlink_sdl_found "CMake packages")
endif()
message(STATUS "SDL2 and its libraries: from ${twinlink_sdl_found}")

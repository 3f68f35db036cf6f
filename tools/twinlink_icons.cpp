// twinlink-icons: renders the game's icon (app/generated/app_icon.hpp) as PNG files for the
// hicolor icon theme. Run by the build; the icons are installed from its output.
//
//   twinlink-icons OUTDIR NAME   writes OUTDIR/<n>x<n>/apps/NAME.png for every icon size
//
// Exit status: 0 when every file was written, 1 when one could not be, 2 for bad arguments.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/generated/app_icon.hpp"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[2]).find('/') != std::string::npos) {
        std::cerr << "usage: twinlink-icons OUTDIR NAME\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (const int size : app::generated::AppIconSizes()) {
        app::generated::RgbaImage icon = app::generated::AppIcon(size);
        const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = out / dimension / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string file = (dir / (name + ".png")).string();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                                  icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
        if (surface) SDL_FreeSurface(surface);
        if (!saved) {
            std::cerr << "twinlink-icons: cannot write " << file << ": " << SDL_GetError() << "\n";
            return 1;
        }
    }
    return 0;
}

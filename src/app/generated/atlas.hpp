#pragma once
// Packs generated images into a few large pages (shelf packing), so that sprites drawn one
// after another share a texture and the backend draws them in one batch. Each image is
// surrounded by a copy of its own edge pixels, so linear filtering never pulls in a
// neighbour's colour.

#include <string>
#include <vector>

#include "app/generated/raster.hpp"
#include "host/math.hpp"

namespace app::generated {

class AtlasBuilder {
public:
    struct Entry {
        std::string path;
        int page = 0;
        host::Rect rect;  // in the page, pixels
        float pixelsPerUnit = 100.0f;
        host::Vec2 pivot{0.5f, 0.5f};
    };

    explicit AtlasBuilder(int pageWidth = 2048, int maxPageHeight = 2048, int padding = 2);

    // Images wider than a page are refused (false).
    bool Add(std::string path, RgbaImage image, float pixelsPerUnit = 100.0f, host::Vec2 pivot = {0.5f, 0.5f});
    // Places every image; pages are as tall as their content needs.
    void Build();

    const std::vector<RgbaImage>& pages() const { return pages_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    int pageWidth_;
    int maxPageHeight_;
    int padding_;
    std::vector<RgbaImage> images_;
    std::vector<Entry> entries_;
    std::vector<RgbaImage> pages_;
};

}  // namespace app::generated

/*
 * Images are collected by Add and placed together by Build, which works in two passes: the first
 * assigns each image a page and rectangle, the second allocates pages at their final height and
 * copies the pixels. images_ and entries_ run in parallel, index for index, until Build empties
 * images_, so Build belongs once, after the last Add.
 */
#include "app/generated/atlas.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace app::generated {

AtlasBuilder::AtlasBuilder(int pageWidth, int maxPageHeight, int padding)
    : pageWidth_(pageWidth), maxPageHeight_(maxPageHeight), padding_(padding) {}

bool AtlasBuilder::Add(std::string path, RgbaImage image, float pixelsPerUnit, host::Vec2 pivot) {
    // Padding counts on both sides: with the defaults an image 2044 pixels wide just fits and one
    // of 2045 is refused. Build relies on this, since whatever passes fits on an empty page.
    if (image.width <= 0 || image.height <= 0 || image.width + 2 * padding_ > pageWidth_ ||
        image.height + 2 * padding_ > maxPageHeight_)
        return false;
    Entry e;
    e.path = std::move(path);
    e.pixelsPerUnit = pixelsPerUnit;
    e.pivot = pivot;
    entries_.push_back(std::move(e));
    images_.push_back(std::move(image));
    return true;
}

void AtlasBuilder::Build() {
    // Sorting indices instead of the images leaves the entries in the order they were added.
    std::vector<std::size_t> order(images_.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves tight; equal heights keep their insertion order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return images_[a].height > images_[b].height; });

    // The next free x, the top of the current shelf and the height of its tallest image so far.
    struct Cursor {
        int x = 0, y = 0, shelf = 0;
    };
    std::vector<Cursor> cursors(1);
    for (std::size_t i : order) {
        const int w = images_[i].width + 2 * padding_, h = images_[i].height + 2 * padding_;
        Cursor* c = &cursors.back();
        if (c->x + w > pageWidth_) {  // next shelf
            c->y += c->shelf;
            c->x = 0;
            c->shelf = 0;
        }
        if (c->y + h > maxPageHeight_) {  // next page
            cursors.emplace_back();
            // Fetched again because emplace_back may have moved the cursors.
            c = &cursors.back();
        }
        entries_[i].page = static_cast<int>(cursors.size()) - 1;
        // The rectangle leaves the padding out: with padding 2, two 128-pixel images side by side
        // start at x 2 and 134.
        entries_[i].rect = {static_cast<float>(c->x + padding_), static_cast<float>(c->y + padding_),
                            static_cast<float>(images_[i].width), static_cast<float>(images_[i].height)};
        c->x += w;
        c->shelf = std::max(c->shelf, h);
    }

    pages_.clear();
    // The last shelf is not yet in y, so its height is added; the minimum of 1 covers a builder
    // with no images.
    for (const Cursor& c : cursors) pages_.emplace_back(pageWidth_, std::max(1, c.y + c.shelf));
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const RgbaImage& img = images_[i];
        RgbaImage& page = pages_[static_cast<std::size_t>(entries_[i].page)];
        const int ox = static_cast<int>(entries_[i].rect.x), oy = static_cast<int>(entries_[i].rect.y);
        // The image and, around it, its edge pixels repeated into the padding.
        for (int y = -padding_; y < img.height + padding_; ++y) {
            const int sy = std::clamp(y, 0, img.height - 1);
            for (int x = -padding_; x < img.width + padding_; ++x) {
                const int sx = std::clamp(x, 0, img.width - 1);
                std::memcpy(page.At(ox + x, oy + y), img.At(sx, sy), 4);
            }
        }
    }
    images_.clear();
    images_.shrink_to_fit();
}

}  // namespace app::generated

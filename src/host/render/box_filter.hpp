#pragma once
// Area-averaging weights for resampling pixels along one axis, shared by the art generator and
// the software renderer's scaled copies.

#include <vector>

namespace host {

struct BoxFilterTap {
    int index;     // source pixel index (offset included)
    float weight;  // the taps of one destination pixel sum to 1
};

// For each of `dest` destination pixels, the source pixels under it along one axis of `source`
// pixels starting at `offset`: a box one destination pixel wide, at least one source pixel wide
// (so enlarging interpolates linearly). Indices are clamped into the source run.
std::vector<std::vector<BoxFilterTap>> BoxFilterTaps(int offset, int source, int dest);

}  // namespace host

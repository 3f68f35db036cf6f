#pragma once
// The null backend: draws nothing, keeps the last draw list, runs on the fixed step.
// (Minimal shape; the render model completes it.)

#include "host/backend.hpp"
#include "host/render/draw_list.hpp"

namespace host {

class NullBackend : public Backend {
public:
    explicit NullBackend(Vec2 windowSize = {720.0f, 1280.0f}) : windowSize_(windowSize) {}
    Vec2 WindowSize() const override { return windowSize_; }
    void SetWindowSize(Vec2 size) { windowSize_ = size; }
    void Present(const DrawList& list) override {
        lastDrawList_ = list;
        ++presentCount_;
    }
    const DrawList& lastDrawList() const { return lastDrawList_; }
    int presentCount() const { return presentCount_; }

private:
    Vec2 windowSize_;
    DrawList lastDrawList_;
    int presentCount_ = 0;
};

}  // namespace host

#pragma once
// Fixture of the render, UI, input and audio tests: an engine on the null backend (720 x 1280
// unless a test resizes it) with helpers that build small scenes.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/null_backend.hpp"
#include "host/render/draw_list.hpp"
#include "host/sprite.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"

namespace models_test {

class ModelsTest : public ::testing::Test {
protected:
    ModelsTest() {
        auto b = std::make_unique<host::NullBackend>();
        backend = b.get();
        engine = std::make_unique<host::Engine>(std::move(b));
    }

    host::NullBackend* backend = nullptr;
    std::unique_ptr<host::Engine> engine;

    const host::DrawList& Frame() {
        engine->Step();
        return backend->lastDrawList();
    }

    // A sprite of w x h pixels on a texture of tw x th pixels.
    static host::SpritePtr MakeSprite(float w, float h, float ppu = 100.0f, int texture = 7, host::Rect rect = {},
                                      host::Vec2 textureSize = {}) {
        auto s = std::make_shared<host::Sprite>();
        s->name = "s";
        s->textureId = texture;
        s->rect = rect.w > 0 ? rect : host::Rect{0, 0, w, h};
        s->textureSize = textureSize.x > 0 ? textureSize : host::Vec2{w, h};
        s->pixelsPerUnit = ppu;
        return s;
    }

    host::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return host::GameObject::Create(name)->AddComponent<host::Canvas>();
    }

    // A fixed-size element centred on `anchor` of its parent, with an Image.
    host::Image* MakeImage(const std::string& name, host::GameObject* parent, host::Vec2 anchor, host::Vec2 pos,
                           host::Vec2 size) {
        auto* go = host::GameObject::Create(name, parent);
        go->AddComponent<host::RectTransform>()->Place(anchor, {0.5f, 0.5f}, pos, size);
        return go->AddComponent<host::Image>();
    }

    // Commands whose source is `go`.
    static std::vector<const host::DrawCommand*> CommandsOf(const host::DrawList& list, const host::GameObject* go) {
        std::vector<const host::DrawCommand*> out;
        for (const auto& c : list.commands)
            if (c.source == go) out.push_back(&c);
        return out;
    }

    // Names of the sources in draw order.
    static std::vector<std::string> SourceNames(const host::DrawList& list) {
        std::vector<std::string> out;
        for (const auto& c : list.commands) out.push_back(c.source ? c.source->name() : "?");
        return out;
    }

    // Total area of a triangle command, in square pixels.
    static float Area(const host::DrawList& list, const host::DrawCommand& c) {
        auto v = list.VerticesOf(c);
        auto idx = list.IndicesOf(c);
        float sum = 0.0f;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            host::Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
            sum += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return sum;
    }

    // Bounding box of a triangle command's vertices, window pixels.
    static host::Rect Bounds(const host::DrawList& list, const host::DrawCommand& c) {
        auto v = list.VerticesOf(c);
        host::Vec2 mn = v[0].position, mx = mn;
        for (const auto& x : v) {
            mn = {std::min(mn.x, x.position.x), std::min(mn.y, x.position.y)};
            mx = {std::max(mx.x, x.position.x), std::max(mx.y, x.position.y)};
        }
        return host::Rect::FromMinMax(mn, mx);
    }
};

}  // namespace models_test

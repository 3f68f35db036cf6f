/*
 * Keeps a registry per engine in step with the textures held by the backend's device. Create
 * uploads first and records the result; Destroy and ReleaseAll drop the record and release the
 * texture. Sprites carry only a texture id and take their size from the registry when they are
 * made. Without a current engine, creation yields 0 and lookups find nothing.
 */
#include "host/render/textures.hpp"

#include <algorithm>
#include <map>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/render/render_device.hpp"

namespace host {

namespace {

struct TextureRegistry {
    std::map<int, TextureInfo> textures;
};

TextureRegistry* Registry() {
    Engine* e = Engine::Current();
    return e ? &e->Service<TextureRegistry>() : nullptr;
}

IRenderDevice* Device() {
    Engine* e = Engine::Current();
    return e ? e->backend().renderDevice() : nullptr;
}

}  // namespace

int Textures::Create(std::string name, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The sides are tested before the casts, since a negative int would turn into a huge size_t. A
    // 2 x 3 texture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        Log::Error("Textures::Create \"" + name + "\": " + std::to_string(rgba.size()) + " bytes do not make " +
                   std::to_string(width) + " x " + std::to_string(height) + " RGBA pixels");
        return 0;
    }
    TextureRegistry* reg = Registry();
    IRenderDevice* device = Device();
    if (!reg || !device) return 0;
    int id = device->CreateTexture(rgba.data(), width, height);
    if (id <= 0) {
        Log::Error("Textures::Create \"" + name + "\": the backend could not make the texture");
        return 0;
    }
    // Recorded only after a successful upload, so 0 is never a registered id and Find(0) gives
    // nullptr.
    reg->textures[id] = {id, width, height, std::move(name)};
    return id;
}

void Textures::Destroy(int textureId) {
    TextureRegistry* reg = Registry();
    // Erasing doubles as the lookup: an id that is not registered, or was already destroyed, never
    // reaches the device.
    if (!reg || reg->textures.erase(textureId) == 0) return;
    if (IRenderDevice* device = Device()) device->DestroyTexture(textureId);
}

const TextureInfo* Textures::Find(int textureId) {
    TextureRegistry* reg = Registry();
    if (!reg) return nullptr;
    auto it = reg->textures.find(textureId);
    // Points into a map node, so it stays valid while other textures are added or removed, and
    // ends when this one is destroyed.
    return it == reg->textures.end() ? nullptr : &it->second;
}

const TextureInfo* Textures::FindByName(std::string_view name) {
    TextureRegistry* reg = Registry();
    if (!reg) return nullptr;
    const TextureInfo* best = nullptr;
    for (const auto& [id, info] : reg->textures)
        if (info.name == name) best = &info;  // ids rise: the last one is the newest
    return best;
}

std::size_t Textures::count() {
    TextureRegistry* reg = Registry();
    return reg ? reg->textures.size() : 0;
}

SpritePtr Textures::MakeSprite(int textureId, std::string spriteName, Rect rect, float pixelsPerUnit, Vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(spriteName);
    s->pivot = pivot;
    // Zero, negative and NaN values fall back to 100, because sizes in world units are divided by
    // this number.
    s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (const TextureInfo* t = Find(textureId)) {
        s->textureId = textureId;
        s->textureSize = {float(t->width), float(t->height)};
        // One side that is not positive is enough to select the whole texture. Otherwise the
        // rectangle is taken as given, without clamping it to the texture.
        s->rect = rect.w > 0.0f && rect.h > 0.0f ? rect : Rect{0.0f, 0.0f, float(t->width), float(t->height)};
    } else {
        // The texture id and size keep the defaults of a new Sprite.
        s->rect = rect;
    }
    return s;
}

SpritePtr Textures::CreateSprite(std::string name, const std::vector<std::uint8_t>& rgba, int width, int height,
                                 float pixelsPerUnit, Vec2 pivot) {
    // The name is copied here because the sprite needs it afterwards. If Create returns 0,
    // MakeSprite takes its unknown-id branch, so the caller still gets a sprite with the requested
    // size: 64 x 32 pixels at 100 per unit is 0.64 by 0.32 units.
    int id = Create(name, rgba, width, height);
    Rect whole{0.0f, 0.0f, float(std::max(width, 0)), float(std::max(height, 0))};
    return MakeSprite(id, std::move(name), whole, pixelsPerUnit, pivot);
}

void Textures::ReleaseAll() {
    TextureRegistry* reg = Registry();
    if (!reg) return;
    IRenderDevice* device = Device();
    for (const auto& [id, info] : reg->textures)
        if (device) device->DestroyTexture(id);
    // Cleared after the loop, as erasing inside it would invalidate the iteration. The records go
    // even when there is no device.
    reg->textures.clear();
}

}  // namespace host

/*
 * Looks up a theme's sprites, keeps its unlock flag in the preference store and creates GUID text
 * for ids. The flag's key is built from the id, so a changed id loses the stored flag.
 */
#include "play/theme.hpp"

#include <array>
#include <cstdint>
#include <random>

#include "host/prefs.hpp"

host::SpritePtr Theme::GetSprite(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

host::SpritePtr Theme::GetSprite(std::string_view spriteName) const {
    // Entries without a sprite are null and must be skipped before their name is read.
    for (const auto& sprite : sprites)
        if (sprite && sprite->name == spriteName) return sprite;
    return nullptr;
}

bool Theme::unlock() const { return host::Prefs::GetInt(UnlockKey(), 0) == 1; }

void Theme::SetUnlock(bool unlocked) { host::Prefs::SetInt(UnlockKey(), unlocked ? 1 : 0); }

void Theme::GenerateID() {
    // An existing id is kept because stored preferences refer to it.
    if (id.empty()) id = NewGuidText();
}

std::string NewGuidText() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        // Each 32-bit draw fills four bytes, lowest first, so four draws fill all 16.
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Keeps the low half and forces the high one: 0xe7 becomes 0x47, so the third group starts
    // with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes land at text positions 8, 13, 18 and 23, the ones IsGuidText
        // expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0f]);
    }
    return text;
}

bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

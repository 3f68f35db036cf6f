/*
 * Answers text requests with the marked key; the static GetText forwards to the one shared object
 * behind Instance.
 */
#include "framework/localization.hpp"

namespace Kelvra::Core {

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

host::Routine Localization::Load() { co_await host::NextFrame{}; }

std::string Localization::GetText(std::string_view key, const std::vector<std::string>& data, int threshold) {
    return Instance().GetLocalizedText(key, data, threshold);
}

std::string Localization::GetLocalizedText(std::string_view key, const std::vector<std::string>& /*data*/,
                                           int /*threshold*/) const {
    // The key "play" gives "*play", and an empty key gives just "*".
    std::string text = "*";
    text += key;
    return text;
}

}  // namespace Kelvra::Core

/*
 * Maps the saved game, the chosen theme and the best scores to keys in the preference store.
 * Saved-game and theme keys go through KeyOf, which appends the current save area, so the area
 * must be set before they are read or written. Best-score keys skip that step and are shared by
 * both areas. Nothing is cached here except the area number.
 */
#include "game/settings.hpp"

#include "game/counter_limits.hpp"
#include "game/stored_int_array.hpp"
#include "host/prefs.hpp"

namespace {
// Changing this between two writes of one save would split the game over two areas.
std::int32_t g_saveMode = 0;
}

std::int32_t Settings::SaveMode() { return g_saveMode; }
void Settings::SetSaveMode(std::int32_t saveMode) { g_saveMode = saveMode; }

std::string Settings::KeyOf(std::string_view baseKey) {
    std::string key(baseKey);
    key += std::to_string(g_saveMode);
    return key;
}

// An absent key reads as 0, which can also be a real value (GameMode 0 is Leisure), so a 0 alone
// does not show that something was stored.
std::int32_t Settings::ReadInt(std::string_view baseKey) { return host::Prefs::GetInt(KeyOf(baseKey), 0); }
void Settings::WriteInt(std::string_view baseKey, std::int32_t value) { host::Prefs::SetInt(KeyOf(baseKey), value); }

std::int32_t Settings::SearchNum() { return ReadInt(kSearchNumKey); }
void Settings::SetSearchNum(std::int32_t value) { WriteInt(kSearchNumKey, value); }
std::int32_t Settings::ShuffeNum() { return ReadInt(kShuffeNumKey); }
void Settings::SetShuffeNum(std::int32_t value) { WriteInt(kShuffeNumKey, value); }
std::int32_t Settings::TimeNum() { return ReadInt(kTimeNumKey); }
void Settings::SetTimeNum(std::int32_t value) { WriteInt(kTimeNumKey, value); }
std::int32_t Settings::HasSave() { return ReadInt(kHasSaveKey); }
std::int32_t Settings::HasSaveIn(std::int32_t area) {
    // Builds the key from the given area instead of the current one, so a caller can ask about
    // another area without switching to it. The format must stay the same as in KeyOf, or the flag
    // written by SetHasSave is not found.
    return host::Prefs::GetInt(std::string(kHasSaveKey) + std::to_string(area), 0);
}
void Settings::SetHasSave(std::int32_t value) { WriteInt(kHasSaveKey, value); }
std::int32_t Settings::GameMode() { return ReadInt(kGameModeKey); }
void Settings::SetGameMode(std::int32_t value) { WriteInt(kGameModeKey, value); }
std::int32_t Settings::DifficultLevel() { return ReadInt(kDifficultLevelKey); }
void Settings::SetDifficultLevel(std::int32_t value) { WriteInt(kDifficultLevelKey, value); }
std::int32_t Settings::Level() { return ReadInt(kLevelKey); }
void Settings::SetLevel(std::int32_t value) { WriteInt(kLevelKey, value); }
std::int32_t Settings::Score() { return ReadInt(kScoreKey); }
void Settings::SetScore(std::int32_t value) { WriteInt(kScoreKey, value); }
std::int32_t Settings::RemainTime() { return ReadInt(kRemainTimeKey); }
void Settings::SetRemainTime(std::int32_t value) { WriteInt(kRemainTimeKey, value); }
std::int32_t Settings::PairNum() { return ReadInt(kPairNumKey); }
void Settings::SetPairNum(std::int32_t value) { WriteInt(kPairNumKey, value); }

std::vector<std::int32_t> Settings::Matrix() {
    const std::string key = KeyOf(kMatrixKey);
    if (!host::Prefs::HasKey(key)) return {};
    return stored_int_array::Decode(host::Prefs::GetString(key, ""));
}

void Settings::SetMatrix(std::span<const std::int32_t> values) {
    host::Prefs::SetString(KeyOf(kMatrixKey), stored_int_array::Encode(values));
}

std::optional<std::string> Settings::CurrentTheme() {
    const std::string key = KeyOf(kCurrentThemeKey);
    if (!host::Prefs::HasKey(key)) return std::nullopt;
    // A key of another type (a damaged store) counts as no choice.
    const std::string sentinel = "\x01no-theme";
    // The sentinel separates a value that cannot be read as a string from a stored empty string,
    // which is a valid choice and is returned as such.
    std::string value = host::Prefs::GetString(key, sentinel);
    if (value == sentinel) return std::nullopt;
    return value;
}

void Settings::SetCurrentTheme(std::string_view themeId) { host::Prefs::SetString(KeyOf(kCurrentThemeKey), themeId); }

// The leading :: is needed because the accessors GameMode and DifficultLevel hide the enumerations
// of the same names inside this class.
std::string Settings::BestScoreKey(::GameMode mode, ::DifficultLevel level) {
    std::string key(GameModeName(mode));
    key += DifficultLevelName(level);
    return key;
}

std::int32_t Settings::BestScore(std::string_view key) { return counters::ClampScore(host::Prefs::GetInt(key, 0)); }

void Settings::RaiseBestScore(std::string_view key, std::int32_t score) {
    const std::int32_t clamped = counters::ClampScore(score);
    // Both sides are clamped before comparing, so an out-of-range stored value counts as the
    // nearest limit. An equal score writes nothing, and a score of 0 creates no key.
    if (BestScore(key) < clamped) host::Prefs::SetInt(key, clamped);
}

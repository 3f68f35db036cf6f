/*
 * Gathers the fixed numbers, names and small code sets that framework code shares, so there is no
 * state to change at run time. Most are compile-time constants; the star table and the animation
 * hashes are built during program start-up instead, so they cannot serve as case labels or
 * template arguments.
 */
#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <array>
#include <map>
#include <string_view>

#include "framework/class_extensions.hpp"
#include "host/math.hpp"

namespace Kelvra::Core {

// Framework constants.
struct Consts {
    static constexpr float SHAKE_DURATION = 0.5f;
    static constexpr float SHAKE_SPEED = 4.0f;
    static constexpr float StandardOrthoSize = 3.2f;
    static constexpr int ParamAlreadySet = 1000;
    static constexpr std::string_view TagEnemy = "Enemy";
    static constexpr float CameraZ = -10.0f;
    // The layer depths step towards CameraZ: enemies lie 9 units from it, players 8 and effects 7.
    static constexpr float EnemyLayerZ = -1.0f;
    static constexpr float PlayerLayerZ = -2.0f;
    static constexpr float EffectLayerZ = -3.0f;
    static constexpr int NumOfSkillButtons = 4;
    static constexpr int MaxEquipSlotNum = 6;
    static constexpr int UsedCurrencyIdForEnhance = 1;
    static constexpr int GemId = 2;
    static constexpr host::Vec3 InvisiblePos{10000.0f, 0.0f, 0.0f};
    static constexpr int maxAfflictionNum = 5;
    static constexpr int maxSkillActionNum = 5;
    static constexpr int maxSkillNum = 5;
    static constexpr int BossType = 5;
    static constexpr std::string_view LoadingIcon = "NormalLoadingIcon";
    // The array size is written out: an extra name fails to compile, while a missing one leaves an
    // empty text at the end.
    static constexpr std::array<std::string_view, 11> MasterCacheNames{
        "skillBlow",   "skillAction", "skill",   "projectile", "cardLevel", "card",
        "dataVersion", "gear",        "nonGear", "chapter",    "stage"};
    // Being const, the map has no operator[]; read it with find or at. at(2) gives 5, and a key
    // outside 1 to 3 throws.
    static inline const std::map<int, int> StarLevel{{1, 1}, {2, 5}, {3, 10}};

    // Animation-parameter hashes of the parameters' own names.
    struct Hashes {
        static inline const int hurt = Extensions::ClassExtensions::ToAnimatorHash("hurt");
        static inline const int speed = Extensions::ClassExtensions::ToAnimatorHash("speed");
        static inline const int skill = Extensions::ClassExtensions::ToAnimatorHash("skill");
        static inline const int comboStage = Extensions::ClassExtensions::ToAnimatorHash("comboStage");
        static inline const int dead = Extensions::ClassExtensions::ToAnimatorHash("dead");
    };

    // Plain int constants, comparable with stored numbers without a cast. Zero matches neither
    // card type, whereas in ChapterType it means Normal.
    struct CardType {
        static constexpr int My = 1;
        static constexpr int Enemy = 2;
    };

    struct ChapterType {
        static constexpr int Normal = 0;
        static constexpr int Boss = 1;
    };

    enum class RewardType { Gear = 1, Exp = 2, Coin = 3, Diamond = 4 };
};

namespace Common {
// Both equals Horizontal | Vertical (1 | 2 = 3), but a scoped enum needs casts before its bits can
// be tested.
enum class Direction { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
}  // namespace Common

}  // namespace Kelvra::Core

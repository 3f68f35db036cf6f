/*
 * Collects the running game's state into one JSON object: the round from the game manager's
 * snapshot, then open pop-ups, save data and theme. The round's keys are present with or without a
 * manager, so a reader can look them up unconditionally.
 */
#include "app/state_dump.hpp"

#include "dialogs/hud.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/game_object.hpp"
#include "host/prefs.hpp"
#include "host/scene.hpp"
#include "play/theme_resource.hpp"

namespace state_dump {

nlohmann::json Capture() {
    nlohmann::json out;
    out["scene"] = host::ActiveSceneName();
    GameManager* manager = GameManager::Instance();
    if (manager) {
        const GameSnapshot s = manager->Snapshot();
        // The state is optional within the snapshot; an unset one is written as null, as when
        // there is no manager.
        out["state"] = s.state ? nlohmann::json(*s.state) : nlohmann::json(nullptr);
        out["mode"] = s.mode;
        out["difficulty"] = s.difficulty;
        out["level"] = s.level;
        out["score"] = s.score;
        out["pairNum"] = s.pairNum;
        out["searchNum"] = s.searchNum;
        out["shuffeNum"] = s.shuffeNum;
        out["timeNum"] = s.timeNum;
        out["remainTime"] = s.remainTime;
        out["isPause"] = s.isPause;
        out["matrix"] = s.matrix;
        out["pair"] = s.pair;
    } else {
        // These names must match the keys written in the branch above; a field added there needs
        // its null here.
        for (const char* key : {"state", "mode", "difficulty", "level", "score", "pairNum", "searchNum", "shuffeNum",
                                "timeNum", "remainTime", "isPause"})
            out[key] = nullptr;
        // The two collections become empty arrays, not null, so they can be iterated either way.
        out["matrix"] = nlohmann::json::array();
        out["pair"] = nlohmann::json::array();
    }
    // Stays an empty array when the screen has no HUD. A frame that is not a component has no game
    // object to name and is skipped.
    nlohmann::json popups = nlohmann::json::array();
    if (HUD* hud = HUD::OfScreen())
        for (IFrame* frame : hud->Frames())
            if (auto* component = dynamic_cast<host::Component*>(frame)) popups.push_back(component->gameObject()->name());
    out["popups"] = std::move(popups);
    out["saveMode"] = Settings::SaveMode();
    out["hasSave"] = Settings::HasSave() != 0;
    out["bestscore"] = host::Prefs::GetInt(Settings::kBestScoreKey, 0);
    const ThemeResource* themes = ThemeResource::Instance();
    const Theme* current = themes ? themes->CurrentTheme() : nullptr;
    out["theme"] = current ? nlohmann::json(current->name) : nlohmann::json(nullptr);
    return out;
}

}  // namespace state_dump

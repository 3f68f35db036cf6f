/*
 * Gathers the game's visible state into one JSON object by asking singletons, static readers and
 * scene searches at the moment of the call. Capture is the only entry point; Faces, Cursor and
 * Stats each return a finished piece that it stores under one key, and Faces turns sprites into
 * resource paths through PathOf. The code here keeps no state of its own between calls. Whatever
 * is absent, such as the game manager, board view or cursor, still gets its key, with null, false,
 * "none" or an empty array as its value.
 */
#include "app/headless/state_dump.hpp"

#include <cmath>

#include "app/program/ads_setup.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/open_dialogs.hpp"
#include "game/daily_challenge.hpp"
#include "game/game_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/settings.hpp"
#include "game/statistics.hpp"
#include "host/game_object.hpp"
#include "host/prefs.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/scene.hpp"
#include "host/time.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "play/board_cursor.hpp"
#include "play/map_ui.hpp"
#include "play/pause_cover.hpp"
#include "play/theme_resource.hpp"

namespace state_dump {
namespace {

// The resource path of a face sprite, looked up in every theme: a face left over from another
// theme shows as that theme's path.
nlohmann::json PathOf(const host::SpritePtr& sprite) {
    // Null covers three cases alike: no sprite, no theme resource yet, and a sprite that belongs
    // to no theme.
    const ThemeResource* themes = ThemeResource::Instance();
    if (!sprite || !themes) return nullptr;
    // Sprites are compared by pointer, not by content, and the first theme holding the sprite
    // wins. The two lists run in parallel, so the loop stops at the shorter one: with five sprites
    // and four paths, the fifth sprite is not found here.
    for (const auto& theme : themes->Themes())
        for (std::size_t i = 0; i < theme->sprites.size() && i < theme->spritePaths.size(); ++i)
            if (theme->sprites[i] == sprite) return theme->spritePaths[i];
    return nullptr;
}

// Rows like "matrix": what each cell's tile shows, null for an empty cell and the ring.
nlohmann::json Faces() {
    nlohmann::json rows = nlohmann::json::array();
    const MapUI* view = host::FindObjectOfType<MapUI>();
    // Without a board view the result is an empty array rather than null, matching the empty
    // "matrix".
    if (!view) return rows;
    for (int r = 0; r < view->rowNum; ++r) {
        nlohmann::json line = nlohmann::json::array();
        for (int c = 0; c < view->colNum; ++c) {
            // The tests run in this order because each guards the next: the face is read only once
            // the tile is known to exist. A tile whose object is switched off counts as empty even
            // if it still carries a face.
            const MapUI::Tile* tile = view->FindTile(Cell(r, c));
            if (!tile || !tile->face || !tile->object->activeSelf())
                line.push_back(nullptr);
            else
                line.push_back(PathOf(tile->face->sprite()));
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

// The keyboard cursor's cell as [row, col], or null when there is no cursor object or it points at
// no cell.
nlohmann::json Cursor() {
    const BoardCursor* keys = host::FindObjectOfType<BoardCursor>();
    if (!keys || !keys->cursor()) return nullptr;
    return nlohmann::json::array({keys->cursor()->row, keys->cursor()->col});
}

// The statistics page's figures: "Time/Normal" and the others, each an object of its figures.
nlohmann::json Stats() {
    nlohmann::json out = nlohmann::json::object();
    for (GameMode mode : Statistics::kModes) {
        for (DifficultLevel board : Statistics::kBoards) {
            const ModeFigures f = Statistics::Read(mode, board);
            // No rate may exist, which gives null below. Otherwise it is rounded to two decimals
            // by scaling: 12.3456 becomes 1234.56, then 1235, then 12.35.
            const std::optional<double> perMinute = Statistics::PairsPerMinute(f.pairs, f.playSeconds);
            out[std::string(GameModeName(mode)) + "/" + std::string(DifficultLevelName(board))] = {
                {"started", f.started},
                {"won", f.won},
                {"lost", f.lost},
                {"bestScore", f.bestScore},
                {"bestTime", f.bestTime ? nlohmann::json(*f.bestTime) : nlohmann::json(nullptr)},
                {"pairs", f.pairs},
                {"playSeconds", f.playSeconds},
                {"pairsPerMinute",
                 perMinute ? nlohmann::json(std::round(*perMinute * 100.0) / 100.0) : nlohmann::json(nullptr)},
                {"hints", f.hints},
                {"shuffles", f.shuffles},
            };
        }
    }
    // The mode keys all contain a slash, so the plain "daily" key cannot collide with them.
    const DailySummary daily = DailyChallenge::Summary();
    out["daily"] = {{"streak", daily.streak},
                    {"bestStreak", daily.bestStreak},
                    {"bestScore", daily.bestScore ? nlohmann::json(*daily.bestScore) : nlohmann::json(nullptr)}};
    return out;
}

}  // namespace

// Reads everything afresh and changes no game state itself. nlohmann::json sorts object keys, so
// the order of the assignments does not affect the written text.
nlohmann::json Capture() {
    nlohmann::json out;
    out["scene"] = host::ActiveSceneName();
    GameManager* manager = GameManager::Instance();
    // Both branches must write the same set of keys, so a script can look one up whether or not a
    // game is running. A field added to the snapshot part needs its empty value in the other
    // branch too.
    if (manager) {
        const GameSnapshot s = manager->Snapshot();
        // A manager can exist without a state, so this may be null while the other game fields are
        // filled.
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
        for (const char* key : {"state", "mode", "difficulty", "level", "score", "pairNum", "searchNum", "shuffeNum",
                                "timeNum", "remainTime", "isPause"})
            out[key] = nullptr;
        out["matrix"] = nlohmann::json::array();
        out["pair"] = nlohmann::json::array();
    }
    // What is open on the screen's stack and on the surviving canvas, top last.
    out["popups"] = dialogs::OpenOnScreen();
    out["dialogs"] = dialogs::OpenOverEveryScreen();
    out["saveMode"] = Settings::SaveMode();
    out["hasSave"] = Settings::HasSave() != 0;
    out["bestscore"] = Settings::BestScore(Settings::kBestScoreKey);
    out["faces"] = Faces();
    out["cursor"] = Cursor();
    const PauseCover* cover = PauseCover::Instance();
    // No cover object means the board is not hidden, so this is a plain false and not null.
    out["boardHidden"] = cover != nullptr && cover->covering();
    const ThemeResource* themes = ThemeResource::Instance();
    const Theme* current = themes ? themes->CurrentTheme() : nullptr;
    out["theme"] = current ? nlohmann::json(current->name) : nlohmann::json(nullptr);
    // The ads: what the player sees of each format, the pending rewarded callback, the toast.
    nlohmann::json ads;
    // Without a controller each format reads "none", which keeps the values strings in both cases.
    const AdController* controller = AdController::Instance();
    for (auto [key, format] :
         {std::pair{"interstitial", ad_network::AdFormat::Interstitial},
          std::pair{"rewarded", ad_network::AdFormat::Rewarded}, std::pair{"banner", ad_network::AdFormat::Banner}})
        ads[key] = controller ? std::string(controller->FormatState(format)) : std::string("none");
    out["ads"] = std::move(ads);
    const AdOrchestrator* orchestrator = AdOrchestrator::instance();
    // Tells only whether a reward callback is set; the callback is not run. The null test comes
    // first, so a missing orchestrator gives false.
    out["pendingReward"] = orchestrator && static_cast<bool>(orchestrator->RewardSuccessEvent);
    const std::optional<std::string> toast = app_ads::ToastOnScreen();
    out["toast"] = toast ? nlohmann::json(*toast) : nlohmann::json(nullptr);
    const AdManager* adManager = AdManager::instance();
    out["sessionCount"] = adManager ? nlohmann::json(adManager->SessionCount) : nlohmann::json(nullptr);
    out["gameTime"] = host::Time::timeAsDouble();
    // Today's daily challenge, by the wall clock the game reads.
    const DailySummary daily = DailyChallenge::Summary();
    // Today's result and the running streak. The best streak and best score are under "daily"
    // inside "stats", so the two objects share a name but not their fields.
    out["daily"] = {{"day", daily.day},
                    {"played", daily.played},
                    {"score", daily.score ? nlohmann::json(*daily.score) : nlohmann::json(nullptr)},
                    {"streak", daily.streak}};
    out["stats"] = Stats();
    return out;
}

}  // namespace state_dump

/*
 * Builds a whole play screen in code and plays it with simulated taps, so that a scenario can set
 * down a chosen board and read back faces, tints and visibility. The fixture's constructor
 * prepares the process-wide state first: preferences, random seed, save mode and the theme
 * resource. StartGame then adds a manager to the scene objects made by CreateBoardView, and Place
 * swaps the board under manager and view together. Place, the tap helpers and the tile readers go
 * through view_ or manager_ without a null check, so StartGame has to run before them.
 */
#pragma once
// Shared fixture of the play-screen scenario tests: an engine on the null backend, a memory
// preference store, a seeded random generator, a theme list of plain sprites, a camera, the
// shared sound holder, and a board view wired to a game manager the way the play scenes wire it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/base_util.hpp"
#include "board/core_game.hpp"
#include "framework/general_options.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/time.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/resources.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "menu/sound_base.hpp"
#include "play/item_info.hpp"
#include "play/board_cursor.hpp"
#include "play/map_ui.hpp"
#include "play/tile_feedback.hpp"
#include "play/top_bar_texts.hpp"

namespace play_test {

// Two themes of 19 sprites each ("a/0".."a/18", "b/0".."b/18"), every sprite one world unit square.
inline void RegisterThemes() {
    nlohmann::json themes = nlohmann::json::array();
    const std::pair<const char*, const char*> defs[] = {{"a", "11111111-1111-4111-8111-111111111111"},
                                                        {"b", "22222222-2222-4222-8222-222222222222"}};
    for (auto [prefix, id] : defs) {
        nlohmann::json paths = nlohmann::json::array();
        // The bound is inclusive: 0 to 18 makes 19 paths. The theme parser refuses a list that
        // does not cover these faces, so a shorter loop would leave the tests without themes.
        for (int face = 0; face <= 18; ++face) {
            const std::string path = std::string(prefix) + "/" + std::to_string(face);
            auto sprite = std::make_shared<host::Sprite>();
            // The name equals the registered path, so a test can tell which sprite it was given by
            // comparing names.
            sprite->name = path;
            sprite->rect = {0, 0, 100, 100};
            sprite->textureSize = {100, 100};
            host::Resources::RegisterSprite(path, sprite);
            paths.push_back(path);
        }
        // The nested pairs become one JSON object per theme, because nlohmann reads a list of
        // string-keyed pairs as an object and not as an array.
        themes.push_back({{"id", id}, {"name", std::string("Theme ") + prefix}, {"sprites", paths}});
    }
    host::Resources::RegisterJson("ThemeResource", {{"themes", themes}});
}

// Makes a new sprite of the same size as the theme sprites on each call. It is not registered with
// the resources, so only the returned pointer leads to it.
inline host::SpritePtr UnitSprite(const std::string& name) {
    auto sprite = std::make_shared<host::Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, 100, 100};
    sprite->textureSize = {100, 100};
    return sprite;
}

// The options are passed as alternating names and values. The names are plain strings, so the
// compiler does not notice a misspelt one.
inline Kelvra::Core::GeneralOptionsPtr Options(GameMode mode, DifficultLevel difficulty, bool saved = false) {
    return Kelvra::Core::GeneralOptions::Create("difficultLevel", difficulty, "gameMode", mode, "isSavedGame", saved);
}

// Each tuple is row, column, value: Board(3, 4, {{1, 2, 5}}) puts 5 in row 1, column 2. A cell
// listed twice keeps the later value, and unlisted cells keep what the BoardMatrix constructor
// gave them.
inline BoardMatrix Board(int rows, int cols, std::initializer_list<std::tuple<int, int, int>> tiles) {
    BoardMatrix m(rows, cols);
    for (auto [r, c, v] : tiles) m(r, c) = v;
    return m;
}

class PlayFixture : public ::testing::Test {
protected:
    // The engine is made in the initialiser list, before the body creates its first game object.
    // The memory store goes in before the settings are touched, so preference writes from here on
    // stay in memory.
    PlayFixture() : engine_(std::make_unique<host::NullBackend>()) {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        // A fixed seed makes random draws repeat from run to run, whatever tests ran before; the
        // destructor ends this with Reseed.
        host::Random::Seed(777);
        Settings::SetSaveMode(0);
        RegisterThemes();
        auto* cameraObject = host::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera_ = cameraObject->AddComponent<host::Camera>();
        CreateSoundHolder();
    }
    // Save mode and the random generator are static state that outlives the fixture, so both are
    // put back for the next test.
    ~PlayFixture() override {
        Settings::SetSaveMode(0);
        host::Random::Reseed();
    }

    void CreateSoundHolder() {
        auto* go = host::GameObject::Create("SoundBase");
        go->AddComponent<host::AudioSource>()->SetPlayOnAwake(false);
        auto* holder = go->AddComponent<SoundBase>();
        // Pairs each clip member of the holder with the name that its clip gets. Played counts by
        // this name, so a renamed clip has to be renamed in the tests too.
        for (auto [field, name] :
             {std::pair{&SoundBase::click, "click"}, std::pair{&SoundBase::getScore, "getScore"},
              std::pair{&SoundBase::levelComplete, "levelComplete"}, std::pair{&SoundBase::lose, "lose"}}) {
            holder->*field = host::MakeAudioClip(name, std::vector<float>(441, 0.0f));
        }
    }
    // The unchecked cast relies on the constructor having given the engine a NullBackend; it has
    // to change together with that line.
    int Played(const std::string& clip) {
        return static_cast<host::NullBackend&>(engine_.backend()).audio().PlayCount(clip);
    }

    // The board view with its designer objects (tile template, markers, line) and its siblings:
    // the keyboard cursor, the top bar's labels and the tile feedback with its banner and "+N".
    MapUI* CreateBoardView() {
        // Each call builds a further set of objects and points the members at the newest.
        // StartGame calls it only while view_ is null, so a test may call it first and adjust the
        // view before the game starts.
        auto* board = host::GameObject::Create("Board");
        view_ = board->AddComponent<MapUI>();
        view_->tileTemplate = host::Template([](host::GameObject* parent) {
            auto* tile = host::GameObject::Create("Tile", parent);
            tile->AddComponent<host::SpriteRenderer>()->SetSortingOrder(1);
            tile->AddComponent<ItemInfo>();
            auto* back = host::GameObject::Create("Back", tile);
            back->AddComponent<host::SpriteRenderer>()->SetSprite(UnitSprite("back"));
            return tile;
        });
        // Markers are children of the board and start hidden, so an active marker later on means
        // that the play code has shown it.
        auto marker = [&](const char* name) {
            auto* go = host::GameObject::Create(name, board);
            go->AddComponent<host::SpriteRenderer>()->SetSprite(UnitSprite(name));
            go->SetActive(false);
            return host::Handle<host::GameObject>(go);
        };
        view_->firstTarget = marker("FirstTarget");
        view_->secondTarget = marker("SecondTarget");
        view_->imageTarget = marker("ImageTarget");
        keys_ = board->AddComponent<BoardCursor>();
        keys_->board = host::Handle<MapUI>(view_);
        keys_->marker = marker("CursorMarker");
        view_->keyboardCursor = host::Handle<BoardCursor>(keys_);
        auto* lineObject = host::GameObject::Create("Line", board);
        view_->line = host::Handle<host::LineRenderer>(lineObject->AddComponent<host::LineRenderer>());
        lineObject->SetActive(false);
        auto* ui = host::GameObject::Create("Labels");
        topBar_ = ui->AddComponent<TopBarTexts>();
        view_->topBar = host::Handle<TopBarTexts>(topBar_);
        feedback_ = board->AddComponent<TileFeedback>();
        view_->feedback = host::Handle<TileFeedback>(feedback_);
        auto label = [&](const char* name) {
            return host::Handle<host::Text>(host::GameObject::Create(name, ui)->AddComponent<host::Text>());
        };
        topBar_->LevelText = label("LevelText");
        topBar_->ScoreText = label("ScoreText");
        topBar_->countdownText = label("CountdownText");
        topBar_->countDownBar =
            host::Handle<host::Image>(host::GameObject::Create("Bar", ui)->AddComponent<host::Image>());
        // The feedback gets two handles to one banner: the Text for its words and the object that
        // carries it, which starts hidden.
        auto* notice = host::GameObject::Create("Notice", ui);
        feedback_->noticeText = host::Handle<host::Text>(notice->AddComponent<host::Text>());
        notice->SetActive(false);
        feedback_->notice = host::Handle<host::GameObject>(notice);
        // The "+N" label, in a layer filling a canvas.
        auto* canvas = host::GameObject::Create("PopupCanvas");
        canvas->AddComponent<host::Canvas>();
        auto* layer = host::GameObject::Create("PopupLayer", canvas);
        layer->AddComponent<host::RectTransform>()->Stretch(0.0f);
        auto* popup = host::GameObject::Create("ScorePopup", layer);
        popup->AddComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60});
        feedback_->scorePopup = host::Handle<host::Text>(popup->AddComponent<host::Text>());
        popup->SetActive(false);
        return view_;
    }

    // A manager of type M wired to a new board view and initialised; the first board is built
    // at once (the state is EnterLevel afterwards).
    template <class M>
    M* StartGame(GameMode mode = GameMode::Time, DifficultLevel difficulty = DifficultLevel::Normal) {
        if (!view_) CreateBoardView();
        auto* go = host::GameObject::Create("GameManager");
        M* m = go->template AddComponent<M>();
        // The view is assigned before Initialize because that call already builds the first board.
        m->mapUI = view_;
        manager_ = m;
        m->Initialize(Options(mode, difficulty), nullptr);
        return m;
    }

    // Replaces the manager's board (the same shared object), its pair count and available pair,
    // and shows it with the gravity rule `strategy`.
    void Place(const BoardMatrix& board, GameStrategy strategy = GameStrategy::Normal) {
        *manager_->matrix = board;
        // Only positive values count as tiles, two to a pair: 8 tiles give pairNum 4. The division
        // drops a remainder, so 7 tiles give 3.
        int tiles = 0;
        for (int v : board.values()) tiles += v > 0 ? 1 : 0;
        manager_->pairNum = tiles / 2;
        // Searched again on the new board, since the pair held so far names cells of the old one.
        manager_->currentPairCellIds = CoreGame::GetAvailablePair(board);
        manager_->gameStrategy = StrategyFactory::CreateInstance(strategy);
        // The view comes last, when matrix, pair count and strategy of the manager already agree.
        // It gets the manager's own matrix and not the argument, so both keep working on one
        // board.
        view_->Initialize(manager_->matrix, manager_, strategy);
    }

    // Window pixel of a cell's centre.
    host::Vec2 ScreenOf(Cell cell) const {
        const host::Vec3 world =
            view_->cellsPos[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
        return camera_->WorldToScreenPoint(world).xy();
    }
    // Press and release at a window pixel, one frame.
    void TapScreen(host::Vec2 p) {
        // The tap is only handed to the input here; the step after it runs the frame in which the
        // game can react.
        engine_.input().TapPointer(p.x, p.y);
        engine_.Step();
    }
    void TapCell(int row, int col) { TapScreen(ScreenOf(Cell(row, col))); }

    const MapUI::Tile& TileAt(int row, int col) const {
        const MapUI::Tile* tile = view_->FindTile(Cell(row, col));
        EXPECT_NE(tile, nullptr) << "no tile at " << row << "," << col;
        return *tile;
    }
    int FaceAt(int row, int col) const { return TileAt(row, col).info->type; }
    // Reads the colour of the backing, not that of the face sprite.
    host::Color TintAt(int row, int col) const { return TileAt(row, col).backing->color(); }
    // Reads the tile's own active flag, so a hidden parent does not turn the result to false.
    bool Shown(int row, int col) const { return TileAt(row, col).object->activeSelf(); }

    // The engine lives as long as the fixture. The pointers below own nothing and are null until
    // the constructor, CreateBoardView or StartGame fills them.
    host::Engine engine_;
    host::Camera* camera_ = nullptr;
    MapUI* view_ = nullptr;
    BoardCursor* keys_ = nullptr;
    TopBarTexts* topBar_ = nullptr;
    TileFeedback* feedback_ = nullptr;
    GameManager* manager_ = nullptr;
};

}  // namespace play_test

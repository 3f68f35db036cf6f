/*
 * Handles the home screen's buttons: starting or resuming a game, opening dialogs, rating and
 * quitting. A game starts by selecting a save area, asking whether it holds a save, and passing
 * mode, level and a resume flag to LoadGame, which hands them to scene_loads. The area must be
 * selected before HasSave or SetHasSave is called, since neither is told which area is meant.
 * Dialogs are shown through dialogStack and must carry a MonoFrame.
 */
#include "menu/home_scene.hpp"

#include <string>

#include "dialogs/frame.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/mono_frame.hpp"
#include "game/ad_orchestrator.hpp"
#include "game/daily_challenge.hpp"
#include "game/settings.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/scene.hpp"
#include "host/ui/text.hpp"
#include "menu/music_base.hpp"
#include "menu/scene_loads.hpp"
#include "menu/sound_base.hpp"

namespace {
void Click() { SoundBase::Play(&SoundBase::click); }

// A null dialog gives null silently; a dialog without a MonoFrame is logged as well. Callers need
// to test only the result.
IFrame* FrameOf(host::GameObject* dialog) {
    IFrame* frame = dialog ? dialog->GetComponent<MonoFrame>() : nullptr;
    if (dialog && !frame) host::Log::Error("HomeScene: the dialog \"" + dialog->name() + "\" is not a frame");
    return frame;
}
}  // namespace

void HomeScene::Start() {
    // Created only when no instance exists, so coming back to this screen does not add a second
    // one.
    if (!MusicBase::Instance()) musicBaseTemplate.Instantiate();
    if (!SoundBase::Instance()) soundBaseTemplate.Instantiate();
    if (!host::Prefs::HasKey(Settings::kBestScoreKey)) host::Prefs::SetInt(Settings::kBestScoreKey, 0);
    if (host::Text* label = bestScore.get())
        label->SetText("Best Score : " + std::to_string(Settings::BestScore(Settings::kBestScoreKey)));
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(PageType::Menu, 1, 0);
}

// Ignores the options and finishes after one frame.
host::Routine HomeScene::Initialize(Kelvra::Core::GeneralOptionsPtr) { co_await host::NextFrame{}; }

void HomeScene::Update() {
    if (quitOnBackKey && host::Input::GetKeyDown(host::Key::Back)) host::Platform().Quit();
}

void HomeScene::OnDynamic() {
    // Area 0 is the one SaveAreaOf gives for Time on the normal board, so this button and the
    // board dialog share a save.
    Settings::SetSaveMode(0);
    if (Settings::HasSave() != 0) {
        LoadGame(GameMode::Time, DifficultLevel::Normal, true);
        Click();
        return;
    }
    gameMode = GameMode::Time;
    OnClickNormalDifficulLevel();
    Settings::SetHasSave(1);
}

void HomeScene::OnClassic() {
    // Area 1, likewise shared with Time on the hard board.
    Settings::SetSaveMode(1);
    if (Settings::HasSave() == 0) {
        gameMode = GameMode::Time;
        OnClickHardDifficulLevel();
        Settings::SetHasSave(1);
        return;
    }
    LoadGame(GameMode::Time, DifficultLevel::Hard, true);
    Click();
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(Actiontype::Menu_Play, 1, 0);
}

// Starts a new game in whatever gameMode holds, so code that calls this sets gameMode first.
void HomeScene::OnClickNormalDifficulLevel() {
    Click();
    difficultLevel = DifficultLevel::Normal;
    Click();
    LoadGame(gameMode, difficultLevel, false);
}

void HomeScene::OnClickHardDifficulLevel() {
    Click();
    difficultLevel = DifficultLevel::Hard;
    Click();
    LoadGame(gameMode, difficultLevel, false);
}

void HomeScene::LoadGame(GameMode mode, DifficultLevel level, bool isSavedGame) {
    const std::string scene = scene_loads::SceneOfMode(mode);
    // A mode without a scene loads nothing, and the caller is not told.
    if (scene.empty()) return;
    scene_loads::LoadThroughSceneManager(scene, scene_loads::GameOptions(mode, level, isSavedGame));
}

void HomeScene::LoadSavedGame() {
    Click();
    if (Settings::HasSave() == 0) return;
    // Cleared before the load, so another click finds no save and returns unless the flag has been
    // set again. Mode and level come from Settings, not from this object's fields.
    Settings::SetHasSave(0);
    LoadGame(static_cast<GameMode>(Settings::GameMode()), static_cast<DifficultLevel>(Settings::DifficultLevel()),
             true);
}

void HomeScene::OnPlayClick() { Click(); }

void HomeScene::OnSettingClick(host::GameObject* settingDialog) {
    Click();
    if (settingDialog) StartRoutine(OpenSettingDialog(settingDialog));
}

host::Routine HomeScene::OpenSettingDialog(host::GameObject* settingDialog) {
    HUD* stack = dialogStack.get();
    IFrame* frame = FrameOf(settingDialog);
    if (!stack || !frame) {
        if (!stack) host::Log::Error("HomeScene: no dialog stack");
        co_return;
    }
    stack->Show(frame, false, std::any(), false, true);
    // Set after Show, so it replaces whatever scale the dialog had by then.
    settingDialog->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await host::NextFrame{};
}

void HomeScene::OnCloseDialogClick(host::GameObject* dialog) {
    Click();
    if (IFrame* frame = FrameOf(dialog)) frame->Dismiss(true);
}

void HomeScene::OpenDialog(host::GameObject* dialog, bool replaceCurrent) {
    HUD* stack = dialogStack.get();
    IFrame* frame = FrameOf(dialog);
    if (!stack || !frame) {
        if (!stack) host::Log::Error("HomeScene: no dialog stack");
        return;
    }
    // The old frame is looked up and dismissed before Show puts the new one on the stack.
    if (IFrame* current = stack->Current(); current && replaceCurrent) current->Dismiss(false);
    stack->Show(frame, true, std::any(), false, true);
}

void HomeScene::rate() {
    host::IPlatform& platform = host::Platform();
    // Joined without a separator, so the constant must end exactly where the identifier begins.
    platform.OpenURL(std::string(kStoreDetailsAddress) + platform.ApplicationIdentifier());
    Click();
}

void HomeScene::ShareIntent() { Click(); }

void HomeScene::loadScenesOnline() { host::LoadSceneAsync("Online"); }

void HomeScene::OnChooseMode(GameMode mode) {
    Click();
    // Kept apart from gameMode, which takes this value only when OnChooseBoard starts a new game.
    chosenMode_ = mode;
}

void HomeScene::OnModeButton(GameMode mode, const std::string& modeName, host::GameObject* boardDialog) {
    OnChooseMode(mode);
    if (host::Text* text = boardModeText.get()) text->SetText(modeName);
    if (host::Text* text = normalNoteText.get()) text->SetText(BoardNote(mode, DifficultLevel::Normal));
    if (host::Text* text = hardNoteText.get()) text->SetText(BoardNote(mode, DifficultLevel::Hard));
    OpenDialog(boardDialog, true);
}

// Each mode has two neighbouring areas, normal then hard: Challenge on the hard board is 4 + 1 =
// 5. Saves are found by these numbers, so renumbering would attach existing saves to other boards.
int HomeScene::SaveAreaOf(GameMode mode, DifficultLevel level) {
    const int board = level == DifficultLevel::Hard ? 1 : 0;
    switch (mode) {
        case GameMode::Time: return board;
        case GameMode::Leisure: return 2 + board;
        case GameMode::Challenge: return 4 + board;
        case GameMode::Survival: return 6 + board;
    }
    // Reached only by a value outside the four modes, which then uses the Time areas.
    return board;
}

const char* HomeScene::BoardNote(GameMode mode, DifficultLevel level) {
    // Asks about an area by number and leaves the selected save mode alone, so both boards can be
    // labelled before the player picks one.
    return Settings::HasSaveIn(SaveAreaOf(mode, level)) != 0 ? kResumeNote : kNewGameNote;
}

const char* HomeScene::ModeLine(GameMode mode) {
    switch (mode) {
        case GameMode::Leisure: return "No clock; points earn free shuffles";
        case GameMode::Challenge: return "Beat the clock on every level";
        case GameMode::Survival: return "One clock; buy time and items with points";
        case GameMode::Time: return "Five levels at your own pace";
    }
    return "";
}

void HomeScene::OnChooseBoard(DifficultLevel level) {
    // Selects the area for the rest of the method: Survival on the hard board is 7, and both
    // HasSave and the SetHasSave at the end refer to it.
    Settings::SetSaveMode(SaveAreaOf(chosenMode_, level));
    if (Settings::HasSave() != 0) {
        LoadGame(chosenMode_, level, true);
        Click();
        return;
    }
    // The difficulty handlers below read gameMode, not chosenMode_.
    gameMode = chosenMode_;
    if (level == DifficultLevel::Hard)
        OnClickHardDifficulLevel();
    else
        OnClickNormalDifficulLevel();
    Settings::SetHasSave(1);
}

void HomeScene::OnDailyPlay() {
    Click();
    // Asked again on the click, because DailyStatus refreshes only twice a second and its Play
    // button may still be showing after the attempt is used.
    if (DailyChallenge::Summary().played) return;
    scene_loads::StartDailyChallenge();
}

#include "play/game_scene.hpp"

#include "game/game_manager.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "menu/sound_base.hpp"
#include "menu/scene_loads.hpp"

host::Routine GameScene::Initialize(Kelvra::Core::GeneralOptionsPtr options) {
    co_await host::NextFrame{};
    GameManager* manager = gameManager.get();
    if (!manager) {
        host::Log::Error("GameScene.Initialize: the scene has no game manager");
        co_return;
    }
    manager->Initialize(std::move(options), this);
}

void GameScene::Update() {
    if (!host::Input::GetKeyDown(host::Key::Back)) return;
    if (GameManager* manager = gameManager.get()) manager->isPause = true;
    pausedByBackKey_ = true;
    if (host::GameObject* dialog = pause.get()) OnShowDialog(dialog);
}

void GameScene::LateUpdate() {
    if (!pausedByBackKey_) return;
    if (GameManager* manager = gameManager.get()) manager->isPause = true;
}

void GameScene::OnResumeClick(host::GameObject* dialog) {
    SoundBase::Play(&SoundBase::click);
    pausedByBackKey_ = false;
    if (GameManager* manager = gameManager.get()) manager->isPause = false;
    if (dialog) OnDialogClose(dialog);
}

void GameScene::OnHomeClick() {
    SoundBase::Play(&SoundBase::click);
    if (GameManager* manager = gameManager.get()) manager->SaveGame();
    scene_loads::LoadThroughSceneManager("Home");
}

void GameScene::OnExitClick() {
    if (GameManager* manager = gameManager.get()) manager->SaveGame();
    scene_loads::LoadThroughSceneManager("Home");
    if (host::GameObject* panel = LcPanel.get()) panel->SetActive(false);
}

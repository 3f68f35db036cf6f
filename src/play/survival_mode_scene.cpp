#include "play/survival_mode_scene.hpp"

#include "game/game_manager.hpp"
#include "game/board_view.hpp"
#include "host/game_object.hpp"
#include "play/animation.hpp"

namespace {

struct Offer {
    int num;
    int needed;
    int cost;
};

const Offer* FindOffer(std::initializer_list<Offer> offers, int num) {
    for (const Offer& offer : offers)
        if (offer.num == num) return &offer;
    return nullptr;
}

}  // namespace

void SurvivalModeScene::OnClickBuyDialog(host::GameObject* dialog) {
    if (!dialog) return;
    auto* animation = dialog->GetComponent<Animation>();
    if (animation && animation->isPlaying()) return;
    const bool wasOpen = isOpenBuyDialog;
    isOpenBuyDialog = !isOpenBuyDialog;
    if (animation) animation->Play(wasOpen ? kCloseClip : kOpenClip);
}

void SurvivalModeScene::OnClickBuyHint(int num) {
    static const std::initializer_list<Offer> kOffers = {{1, 1500, 1500}, {5, 5000, 1500}};
    GameManager* manager = gameManager.get();
    const Offer* offer = FindOffer(kOffers, num);
    if (!manager || !offer || manager->score < offer->needed) return;
    manager->score -= offer->cost;
    if (IBoardView* view = manager->mapUI.get()) view->UpdateScoreTxt();
    manager->SetSearchNum(manager->SearchNum() + offer->num);
    if (host::GameObject* dialog = buyHintDialog.get()) OnDialogClose(dialog);
}

void SurvivalModeScene::OnClickBuyTime(int num) {
    static const std::initializer_list<Offer> kOffers = {{30, 3500, 3500}, {5, 5000, 3500}};
    GameManager* manager = gameManager.get();
    const Offer* offer = FindOffer(kOffers, num);
    if (!manager || !offer || manager->score < offer->needed) return;
    manager->score -= offer->cost;
    manager->remainTime += static_cast<float>(offer->num);
    if (IBoardView* view = manager->mapUI.get()) {
        view->UpdateScoreTxt();
        view->UpdateCountDownBar(manager->matchTime > 0.0f ? manager->remainTime / manager->matchTime : 0.0f);
    }
    if (host::GameObject* dialog = buyTimeDialog.get()) OnDialogClose(dialog);
}

void SurvivalModeScene::OnClickBuyShuffle(int num) {
    static const std::initializer_list<Offer> kOffers = {{1, 2500, 2500}, {3, 6000, 6000}};
    GameManager* manager = gameManager.get();
    const Offer* offer = FindOffer(kOffers, num);
    if (!manager || !offer || manager->score < offer->needed) return;
    // The counter first, then the score (and its label).
    manager->SetShuffeNum(manager->ShuffeNum() + offer->num);
    manager->score -= offer->cost;
    if (IBoardView* view = manager->mapUI.get()) view->UpdateScoreTxt();
    if (host::GameObject* dialog = buyShuffleDialog.get()) OnDialogClose(dialog);
}

/*
 * Sells hints, time and shuffles for score points. Each buy handler looks up its offer through
 * Affordable, takes the cost from the shared GameManager, adds the items, refreshes the view and
 * closes its dialog. The offer tables feed the buttons' checks and the purchases alike, so prices
 * are changed in one place.
 */
#include "play/survival_mode_scene.hpp"

#include <string>

#include "dialogs/toast.hpp"
#include "game/game_manager.hpp"
#include "game/board_view.hpp"
#include "game/counter_limits.hpp"
#include "host/game_object.hpp"
#include "play/animation.hpp"

namespace {

// `needed` is the score that unlocks the offer and `cost` is what is deducted; they can differ.
// Five hints are refused at 4999 points, yet at 5000 they cost 1500.
struct Offer {
    int num;
    int needed;
    int cost;
};

constexpr Offer kHintOffers[] = {{1, 1500, 1500}, {5, 5000, 1500}};
constexpr Offer kTimeOffers[] = {{30, 3500, 3500}, {5, 5000, 3500}};
constexpr Offer kShuffleOffers[] = {{1, 2500, 2500}, {3, 6000, 6000}};

const Offer* FindOffer(SurvivalModeScene::Item item, int num) {
    // Takes the table by reference, so the returned pointer refers to static data and stays valid
    // after the call.
    auto find = [num](const auto& offers) -> const Offer* {
        for (const Offer& offer : offers)
            if (offer.num == num) return &offer;
        return nullptr;
    };
    switch (item) {
        case SurvivalModeScene::Item::Hint: return find(kHintOffers);
        case SurvivalModeScene::Item::Time: return find(kTimeOffers);
        case SurvivalModeScene::Item::Shuffle: return find(kShuffleOffers);
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

// The offer when the score allows it; otherwise nullptr, and a toast says what is missing.
const Offer* Affordable(const GameManager* manager, SurvivalModeScene::Item item, int num) {
    const Offer* offer = FindOffer(item, num);
    // A missing manager or an unknown amount fails silently; only a low score raises the toast.
    if (!manager || !offer) return nullptr;
    if (manager->score >= offer->needed) return offer;
    dialogs::Toast::Show("Not enough points: " + std::to_string(offer->needed) + " needed");
    return nullptr;
}

}  // namespace

void SurvivalModeScene::OnClickBuyDialog(host::GameObject* dialog) {
    if (!dialog) return;
    auto* animation = dialog->GetComponent<Animation>();
    // Ignoring clicks during a clip keeps isOpenBuyDialog in step with the clip played last.
    if (animation && animation->isPlaying()) return;
    const bool wasOpen = isOpenBuyDialog;
    isOpenBuyDialog = !isOpenBuyDialog;
    // Uses the state from before the flip; without an Animation the flag still changes.
    if (animation) animation->Play(wasOpen ? kCloseClip : kOpenClip);
}

int SurvivalModeScene::PointsNeeded(Item item, int num) {
    const Offer* offer = FindOffer(item, num);
    return offer ? offer->needed : 0;
}

// Same test as Affordable but without the toast, so it can be polled freely.
bool SurvivalModeScene::CanBuy(Item item, int num) const {
    const GameManager* manager = gameManager.get();
    const Offer* offer = FindOffer(item, num);
    return manager && offer && manager->score >= offer->needed;
}

void SurvivalModeScene::OnClickBuyHint(int num) {
    GameManager* manager = gameManager.get();
    const Offer* offer = Affordable(manager, Item::Hint, num);
    if (!offer) return;
    // The cost goes in as a negative amount, and the label is refreshed after the score has
    // changed.
    manager->score = counters::AddScore(manager->score, -offer->cost);
    if (IBoardView* view = manager->mapUI.get()) view->UpdateScoreTxt();
    manager->SetSearchNum(counters::AddItems(manager->SearchNum(), offer->num));
    if (host::GameObject* dialog = buyHintDialog.get()) OnDialogClose(dialog);
}

void SurvivalModeScene::OnClickBuyTime(int num) {
    GameManager* manager = gameManager.get();
    const Offer* offer = Affordable(manager, Item::Time, num);
    if (!offer) return;
    manager->score = counters::AddScore(manager->score, -offer->cost);
    manager->remainTime = counters::ClampRemainTime(manager->remainTime + static_cast<float>(offer->num));
    if (IBoardView* view = manager->mapUI.get()) {
        view->UpdateScoreTxt();
        // The bar takes a fraction: 45 s left of 180 s gives 0.25. A matchTime of zero gives 0
        // instead of dividing by it.
        view->UpdateCountDownBar(manager->matchTime > 0.0f ? manager->remainTime / manager->matchTime : 0.0f);
    }
    if (host::GameObject* dialog = buyTimeDialog.get()) OnDialogClose(dialog);
}

void SurvivalModeScene::OnClickBuyShuffle(int num) {
    GameManager* manager = gameManager.get();
    const Offer* offer = Affordable(manager, Item::Shuffle, num);
    if (!offer) return;
    // The counter first, then the score (and its label).
    manager->SetShuffeNum(counters::AddItems(manager->ShuffeNum(), offer->num));
    manager->score = counters::AddScore(manager->score, -offer->cost);
    if (IBoardView* view = manager->mapUI.get()) view->UpdateScoreTxt();
    if (host::GameObject* dialog = buyShuffleDialog.get()) OnDialogClose(dialog);
}

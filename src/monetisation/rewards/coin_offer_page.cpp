/*
 * Carries a coin offer from opening through one claim to closing. A derived page calls BeginOffer,
 * sets its sum and then calls ShowOffer.
 */
#include "monetisation/rewards/coin_offer_page.hpp"

#include <string>

#include "host/game_object.hpp"
#include "host/ui/text.hpp"

void CoinOfferPage::RegisterMethods(host::MethodTable& table) {
    RewardPopUp::RegisterMethods(table);
    table.Add<void()>("Close", [this] { Close(); });
}

void CoinOfferPage::BeginOffer() {
    // A close still pending from an earlier claim would shut the new opening.
    CancelInvoke("Close");
    claimed_ = false;
    ShowPopUp();
    PreloadVideo();
    if (host::GameObject* effect = ClaimEffect()) effect->SetActive(false);
}

void CoinOfferPage::ShowOffer() {
    if (host::Text* text = OfferedCoinsText()) text->SetText(std::to_string(OfferedCoins()));
}

void CoinOfferPage::ClaimCoins() {
    if (claimed_) return;
    claimed_ = true;
    if (host::GameObject* effect = ClaimEffect()) effect->SetActive(true);
    Invoke("Close", kCloseAfterClaimSeconds);
    ToastCoins(OfferedCoins());
}

void CoinOfferPage::ClaimDoubledByVideo() {
    if (claimed_) return;
    AskForVideo([this](bool watched) {
        if (watched) {
            // Must precede ClaimCoins, which toasts the current sum: 1000 becomes 2000 in the
            // page's own field.
            OfferedCoins() *= 2;
            ShowOffer();
        }
        ClaimCoins();
    });
}

void CoinOfferPage::Close() {
    CancelInvoke("Close");
    HidePopUp();
}

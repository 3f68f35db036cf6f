/*
 * Announces an amount and lets it be claimed once, plain or doubled. Open resets the claim, fills
 * the texts and starts the entrance animations, then one of the two click handlers sets
 * `claimed_`, toasts the coins and closes the pop-up, at once or after a short delay.
 */
#include "monetisation/rewards/coins_added_popup.hpp"

#include "host/game_object.hpp"
#include "host/ui/text.hpp"

namespace {
host::Handle<CoinsAddedPopUp> g_instance;
constexpr float kPanelY = -20.0f;
constexpr float kSlideFromAbove = 1000.0f;
}  // namespace

CoinsAddedPopUp* CoinsAddedPopUp::instance() { return g_instance.get(); }

void CoinsAddedPopUp::Awake() {
    g_instance = host::Handle<CoinsAddedPopUp>(this);
    RewardPopUp::Awake();
}

void CoinsAddedPopUp::OnDestroy() {
    // Clears the handle only if it still points here, so destroying an old pop-up leaves a newer
    // one registered.
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void CoinsAddedPopUp::RegisterMethods(host::MethodTable& table) {
    RewardPopUp::RegisterMethods(table);
    table.Add<void()>("Close", [this] { Close(); });
}

std::optional<std::string> CoinsAddedPopUp::DescText(RewardDescType rewardType) {
    switch (rewardType) {
        case RewardDescType::WatchVideo: return "Thank you for Watching!";
        case RewardDescType::Sharing: return "Thank you for Sharing!";
        case RewardDescType::Rating: return "Thank you for Rating!";
        case RewardDescType::Gift: return "Claim your gift.";
        case RewardDescType::Notification:
        // An empty string blanks the text, whereas nullopt makes Open leave it alone.
        case RewardDescType::Other: return std::string();
        default: return std::nullopt;
    }
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
    CancelInvoke("Close");
    claimed_ = false;
    gotCoins = Coins;
    ShowPopUp();
    PreloadVideo();
    if (auto text = DescText(rewardType); text && Desc) Desc->SetText(*text);
    if (host::Text* amount = RewardDesc.get()) amount->SetText(std::to_string(Coins));
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f}, {0.0f, kPanelY, 0.0f});
    GrowIn(Claim2XBtn.get(), 0.4f);
    GrowIn(ClaimBtn.get(), 2.5f);
}

void CoinsAddedPopUp::ClaimBtnClick() {
    if (claimed_) return;
    claimed_ = true;
    ToastCoins(gotCoins);
    Close();
}

void CoinsAddedPopUp::Claim2XBtnClick() {
    if (claimed_) return;
    AskForVideo([this](bool watched) {
        // Checked again because the plain claim may have been taken before the answer came. An
        // unwatched video claims nothing and leaves both choices open.
        if (!watched || claimed_) return;
        claimed_ = true;
        ToastCoins(2 * gotCoins);
        Invoke("Close", kCloseAfterDoubleSeconds);
    });
}

void CoinsAddedPopUp::Close() {
    CancelInvoke("Close");
    HidePopUp();
}

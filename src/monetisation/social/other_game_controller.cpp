/*
 * Picks the next promoted game each time the tile is enabled and animates it in, or hides the tile
 * when there is nothing to show. OnEnable keeps the choice in OtherGameIndex for the press and in
 * the preferences for the next showing. MGBtnClick uses that index in a separate list of
 * addresses, so pictures and addresses must be in the same order. Both methods end through Close,
 * except when a picture is shown.
 */
#include "monetisation/social/other_game_controller.hpp"

#include <string>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/tween.hpp"
#include "host/ui/image.hpp"
#include "monetisation/ads/ad_manager.hpp"

void OtherGameController::OnEnable() {
    const AdManager* manager = AdManager::instance();
    const std::size_t pictures = manager ? manager->MgImgList.size() : 0;
    host::Log::Info("more games: " + std::to_string(pictures) + " pictures");
    if (manager && pictures > 0 && !manager->M_Ad_Configs.MgImgLinkList.empty()) {
        // The picture after the stored one; a stored index outside the pictures (the top of a
        // stored integer included) starts again at the first.
        const long long next = static_cast<long long>(host::Prefs::GetInt(kLastShownKey, -1)) + 1;
        // With three pictures, a stored 0 leads to 1, 1 to 2, and 2 to 3, which is out of range
        // and becomes 0. An absent key reads as -1 and also gives 0. The sum is made in long long
        // because adding 1 to the largest int would overflow.
        const int index = next < 0 || next >= static_cast<long long>(pictures) ? 0 : static_cast<int>(next);
        OtherGameIndex = index;
        // Stored before the picture is looked at, so an empty entry hides the tile this once and
        // the next showing moves past it.
        host::Prefs::SetInt(kLastShownKey, index);
        if (const host::SpritePtr& picture = manager->MgImgList[static_cast<std::size_t>(index)]) {
            if (host::Image* image = OtherGameImage.get()) image->SetSprite(picture);
            host::Tween::Cancel(gameObject());
            // The growth starts after 0.3 s, so the scale is zeroed now to keep the tile from
            // being seen at full size first. It is fully grown after about 1.3 s.
            gameObject()->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
            host::Tween::Scale(gameObject(), {1.0f, 1.0f, 1.0f}, kGrowSeconds)
                .SetFrom(host::Vec3{0.0f, 0.0f, 1.0f})
                .SetDelay(kGrowDelaySeconds)
                .SetEase(host::Ease::spring);
            return;
        }
    }
    // Reached without a manager, pictures or picture addresses, and also when the chosen entry is
    // empty.
    Close();
}

void OtherGameController::MGBtnClick() {
    const AdManager* manager = AdManager::instance();
    const auto* links = manager ? &manager->M_Ad_Configs.MgLinkToList : nullptr;
    // The index was checked against the pictures, not against this list, which may be shorter:
    // index 2 with two addresses ends in the warning. The -1 held before the first showing is
    // caught here too.
    if (!links || OtherGameIndex < 0 || OtherGameIndex >= static_cast<int>(links->size())) {
        host::Log::Warning("MGBtnClick: no address for the promoted game " + std::to_string(OtherGameIndex));
    } else {
        const std::string& url = (*links)[static_cast<std::size_t>(OtherGameIndex)];
        host::Log::Info("MGBtnClick url=" + url);
        host::Platform().OpenURL(url);
    }
    Close();
}

void OtherGameController::Close() { gameObject()->SetActive(false); }

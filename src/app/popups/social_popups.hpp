#pragma once
// Rating, sharing, exit and cross-promotion as the designer lays them out, on the canvas that
// survives scene loads: RatePage, SharePage, ExitPopUp, MenuAdPage and the social follow panel
// SocialBtnsController (each object named after its class), with the orchestrator's pictures
// (menu ad, exit ad, more games) and the cross-promotion addresses. The first scene builds them
// after the orchestrator. The control names are listed in README.md.

namespace host {
class GameObject;
}

namespace app_social {

// The more-games pictures (the orchestrator's MgImgList), generated art.
inline constexpr int kMoreGamesCount = 3;

void BuildSocialPopUps();

// The home screen's more-games tile "MoreGamesTile" under `parent`, at the bottom right.
void BuildMoreGamesTile(host::GameObject* parent);

}  // namespace app_social

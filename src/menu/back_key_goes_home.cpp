/*
 * Requests the scene in homeSceneName when the back key goes down.
 */
#include "menu/back_key_goes_home.hpp"

#include "host/input.hpp"
#include "host/scene.hpp"

void BackKeyGoesHome::Update() {
    if (host::Input::GetKeyDown(host::Key::Back)) host::LoadSceneAsync(homeSceneName);
}

/*
 * Looks up the progress image once on waking and afterwards only lets its fill grow; without an
 * image, fill requests are ignored.
 */
#include "framework/loading_bar.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/ui/image.hpp"

namespace Kelvra::Core {

void LoadingBar::Awake() {
    host::GameObject* progress = gameObject()->FindChild("Progress");
    host::Image* image = progress ? progress->GetComponent<host::Image>() : nullptr;
    if (image == nullptr)
        host::Log::Warning("LoadingBar: no child \"Progress\" with an image on " + gameObject()->name());
    progressImg = host::Handle<host::Image>(image);
}

void LoadingBar::FillAmount(float amount) {
    host::Image* image = progressImg.get();
    if (image == nullptr) return;
    // At a fill of 0.6, an amount of 0.4 writes 0.6 back, while 0.8 raises it.
    image->SetFillAmount(std::max(image->fillAmount(), amount));
}

}  // namespace Kelvra::Core

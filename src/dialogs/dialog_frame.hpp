#pragma once

#include <any>

#include "dialogs/mono_frame.hpp"
#include "host/routine.hpp"
#include "host/tween.hpp"

namespace dialogs {

// A frame that grows in when shown and shrinks out when dismissed, as the scene base's dialogs
// do (Kelvra::Core::BaseScene::ShowDialog and CloseDialog): shown animated, it starts at scale
// zero and one frame later grows to full size over `growSeconds` (nothing grows it when
// `growSeconds` is 0: the element's own appearance animation does); dismissed animated, it
// shrinks to zero over `shrinkSeconds` and only then hides and reports OnDismissed, so its stack
// keeps it (and its overlay) until it is gone. Without `animated` both act at once. Pausing and
// resuming are the base's (hide and show at once).
class DialogFrame : public MonoFrame {
public:
    // --- designer fields ---
    float growSeconds;
    host::Ease growEase = host::kDefaultEase;
    float shrinkSeconds;

    DialogFrame();

    void Show(const std::any& data, bool animated) override;
    void Dismiss(bool animated) override;

private:
    host::Routine Grow();
};

}  // namespace dialogs

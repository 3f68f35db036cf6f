/*
 * Switches a pop-up's object on or off and reports each change to one listener. Dismiss and Pause
 * both go through Hide and differ only in the report they pass. Every report ends in Tell, called
 * directly or as the first step of ReportThenWait, and Tell asks Listener() afresh each time.
 */
#include "dialogs/mono_frame.hpp"

#include "host/game_object.hpp"

IFrameListener* MonoFrame::Listener() const {
    // A tracked listener whose handle has emptied counts as gone, so its dangling pointer is not
    // handed out. A listener that is not a host object cannot be checked this way and must outlive
    // its use here.
    if (listenerTracked_ && !listenerLife_) return nullptr;
    return listener_;
}

void MonoFrame::SetListener(IFrameListener* listener) {
    listener_ = listener;
    // Tracking is cleared before the cast, so a plain or null listener does not inherit the
    // previous one's handle, which could make Listener() return null.
    listenerTracked_ = false;
    listenerLife_.reset();
    if (auto* object = dynamic_cast<host::Object*>(listener)) {
        listenerTracked_ = true;
        listenerLife_ = host::Handle<host::Object>(object);
    }
}

void MonoFrame::Tell(Report report) {
    IFrameListener* listener = Listener();
    if (!listener) return;
    switch (report) {
        case Report::Shown: listener->OnShown(this); break;
        case Report::Dismissed: listener->OnDismissed(this); break;
        case Report::Paused: listener->OnPaused(this); break;
        case Report::Resumed: listener->OnResumed(this); break;
    }
}

host::Routine MonoFrame::ReportThenWait(Report report, bool deactivateAfter) {
    Tell(report);
    // Deactivating stops this routine; the wait below only matters for the showing reports.
    if (deactivateAfter) gameObject()->SetActive(false);
    co_await host::NextFrame{};
}

void MonoFrame::Show(const std::any&, bool animated) {
    gameObject()->SetActive(true);
    if (animated)
        StartRoutine(ReportThenWait(Report::Shown, false));
    else
        Tell(Report::Shown);
}

void MonoFrame::Hide(Report report, bool animated) {
    if (animated && gameObject()->activeInHierarchy()) {
        StartRoutine(ReportThenWait(report, true));
    } else if (animated) {
        // A routine cannot start on an inactive object; keep the animated order: report first.
        Tell(report);
        gameObject()->SetActive(false);
    } else {
        gameObject()->SetActive(false);
        Tell(report);
    }
}

void MonoFrame::Dismiss(bool animated) { Hide(Report::Dismissed, animated); }

void MonoFrame::Pause(bool animated) { Hide(Report::Paused, animated); }

void MonoFrame::Resume(bool animated) {
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    // A parent may still be inactive after SetActive(true); no routine can start then, so the
    // report is made directly.
    if (animated && gameObject()->activeInHierarchy())
        StartRoutine(ReportThenWait(Report::Resumed, false));
    else
        Tell(Report::Resumed);
}

void MonoFrame::OnCloseButtonClicked() { Dismiss(true); }

/*
 * Listens on the app-wide dispatcher between Start and OnDestroy and copies each event's number
 * into the fill of the image on its own object.
 */
#include "play/show_process.hpp"

#include "framework/event_dispatcher.hpp"
#include "host/game_object.hpp"
#include "host/ui/image.hpp"

namespace {
using Handler = Kelvra::Events::EventDispatcher::Handler;
}

void ShowProcess::Start() {
    Kelvra::Events::EventDispatcher::Instance().AddListener(eventDispatcher, Handler::Bind(this, &ShowProcess::Handle),
                                                            0);
    registered_ = true;
    process = host::Handle<host::Image>(GetComponent<host::Image>());
}

void ShowProcess::OnDestroy() {
    if (!registered_) return;
    // Removal names the same event type as Start did, so eventDispatcher must not change in
    // between.
    Kelvra::Events::EventDispatcher::Instance().RemoveListener(eventDispatcher,
                                                               Handler::Bind(this, &ShowProcess::Handle));
    registered_ = false;
}

void ShowProcess::Handle(Drosk::EventType, const std::any& data) {
    host::Image* image = process.get();
    if (!image) return;
    // The cast does not convert: 0.5f is accepted, a boxed double 0.5 throws.
    image->SetFillAmount(std::any_cast<float>(data));
}

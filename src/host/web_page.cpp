/*
 * Connects the game with the browser page around it. Outgoing calls run JavaScript on a page
 * object and do nothing if the page has not set one; the exported functions at the end carry the
 * page's events and queries to the current Engine or the installed Locator. Outside the browser
 * build the outgoing calls are empty and the exports are left out.
 */
#include "host/web_page.hpp"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "host/engine.hpp"
#include "host/input.hpp"
#include "host/prefs.hpp"
#endif

namespace host::web_page {

// A local static is built on first use, so SetLocator works whatever the order of static
// initialization.
Locator& TheLocator() {
    static Locator locator;
    return locator;
}

void SetLocator(Locator locator) { TheLocator() = std::move(locator); }

// The braces below hold JavaScript, which is no C++ to lay out.
// clang-format off
#ifdef __EMSCRIPTEN__

void ReportProgress(double fraction) {
    EM_ASM({ if (Module.twinlinkPage) Module.twinlinkPage.progress($0); }, fraction);
}

void Ready() {
    EM_ASM({ if (Module.twinlinkPage) Module.twinlinkPage.ready(); });
}

void SyncData() {
    // After the current frame: a save may be one of several in this frame.
    EM_ASM({ if (Module.twinlinkPage) setTimeout(Module.twinlinkPage.syncData, 0); });
}

void ScreenshotWritten(const std::string& path) {
    // The script runs before EM_ASM returns, so the pointer from c_str() is still valid when it is
    // decoded.
    EM_ASM({ if (Module.twinlinkPage) Module.twinlinkPage.screenshot(UTF8ToString($0)); }, path.c_str());
}

void ScriptEnded(bool ok) {
    EM_ASM({ if (Module.twinlinkPage) Module.twinlinkPage.scriptEnded($0 !== 0); }, ok ? 1 : 0);
}

void Closed() {
    EM_ASM({ if (Module.twinlinkPage) Module.twinlinkPage.closed(); });
}

#else
// clang-format on

void ReportProgress(double /*fraction*/) {}
void Ready() {}
void SyncData() {}
void ScreenshotWritten(const std::string& /*path*/) {}
void ScriptEnded(bool /*ok*/) {}
void Closed() {}

#endif

}  // namespace host::web_page

#ifdef __EMSCRIPTEN__

extern "C" {

EMSCRIPTEN_KEEPALIVE void twinlink_page_hidden() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    // Paused before the save, so that preferences written in response to the pause are included.
    engine->SetPaused(true);
    host::Prefs::Save();
}

EMSCRIPTEN_KEEPALIVE void twinlink_page_shown() {
    if (host::Engine* engine = host::Engine::Current()) engine->SetPaused(false);
}

EMSCRIPTEN_KEEPALIVE const char* twinlink_page_query(const char* what) {
    // Static so that the returned pointer outlives the call. The next query overwrites it, so the
    // caller must copy the text first.
    static std::string answer;
    const host::web_page::Locator& locator = host::web_page::TheLocator();
    answer = locator ? locator(what ? what : "") : std::string("{\"error\": \"the game has not started\"}");
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void twinlink_page_back() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    // Press and release go together, so the key is not left held.
    engine->input().PressKey(host::Key::Back);
    engine->input().ReleaseKey(host::Key::Back);
}

}  // extern "C"

#endif

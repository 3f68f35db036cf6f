#pragma once
// The page around the game in the browser (dist/web/page.js): what the game tells it and what it
// asks of the game. On the desktop every call here does nothing, so callers need no platform
// checks.
//
// The page asks, through functions it calls by name (exported from the WebAssembly):
//   twinlink_page_hidden()   the page was hidden or is closing: the app pauses (the game saves
//                            itself as on a phone's pause) and the store is saved, at once,
//                            since the browser may stop the page any moment after
//   twinlink_page_shown()    the page is shown again: the app resumes
//   twinlink_page_back()     the browser's back (Android's back button): the game's back key
//   twinlink_page_query(Q)   for a test that plays by touch: the app's answer to Q as one line
//                            of JSON (the locator the app installs: the state, where a control
//                            or a cell is in window pixels)

#include <functional>
#include <string>

namespace host::web_page {

// True in the browser build.
constexpr bool kInBrowser =
#ifdef __EMSCRIPTEN__
    true;
#else
    false;
#endif

// Start-up work done so far, 0 to 1, for the page's loading bar.
void ReportProgress(double fraction);
// The start-up work is done; the game's first frame follows (the page takes its loading bar away).
void Ready();
// Asks the page to write the data folder through to the browser's storage (IndexedDB); the
// page does it after the current frame, one write at a time.
void SyncData();
// A script's `screenshot` wrote the PNG at `path`: the page keeps it for whoever drives it.
void ScreenshotWritten(const std::string& path);
// A script ran to its end (`ok`) or stopped at a command that could not be carried out.
void ScriptEnded(bool ok);
// The game has quit (the page says so and offers a reload).
void Closed();

// Answers twinlink_page_query: the JSON line for a control's name or "cell ROW COL".
using Locator = std::function<std::string(const std::string& what)>;
void SetLocator(Locator locator);
Locator& TheLocator();

}  // namespace host::web_page

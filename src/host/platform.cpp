/*
 * Gives the program one replaceable platform object for opening addresses, quitting, checking the
 * network and recording full-screen requests. Addresses pass IsOpenableUrl, then DesktopAddress
 * turns market ones into web ones, and only then does the opener get them. Two process-wide
 * switches, log-only opening and forced offline, override the desktop behaviour.
 */
#include "host/platform.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

#include <atomic>
#include <cctype>
#include <cstring>

#include "host/engine.hpp"
#include "host/log.hpp"

namespace host {
namespace {

std::unique_ptr<IPlatform>& Slot() {
    // A local static is built on first use, so it is ready even for code that runs during static
    // initialisation elsewhere.
    static std::unique_ptr<IPlatform> platform;
    return platform;
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    // Only `s` is lowered, so the prefix must be given in lower case. The cast matters because
    // tolower is undefined for negative char values.
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

IPlatform& Platform() {
    auto& slot = Slot();
    // Also refills the slot after SetPlatform(nullptr). A reference obtained earlier dies when
    // SetPlatform replaces the object.
    if (!slot) slot = std::make_unique<DesktopPlatform>();
    return *slot;
}

void SetPlatform(std::unique_ptr<IPlatform> platform) { Slot() = std::move(platform); }

bool IsOpenableUrl(const std::string& url) {
    std::size_t prefix = 0;
    if (StartsWithNoCase(url, "http://"))
        prefix = 7;
    else if (StartsWithNoCase(url, "https://"))
        prefix = 8;
    else if (StartsWithNoCase(url, "market://"))
        prefix = 9;
    else
        return false;
    if (url.size() <= prefix) return false;
    // Refuses spaces, control characters and DEL anywhere in the address; bytes above 0x7f pass.
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;
    return true;
}

DesktopPlatform::DesktopPlatform(std::string applicationIdentifier) : identifier_(std::move(applicationIdentifier)) {}

bool DesktopPlatform::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL: refusing '" + url + "' (only http, https and market addresses are opened)");
        return false;
    }
    const std::string address = DesktopAddress(url);
    // Tested before the opener, so a run without one still reports success in this mode.
    if (OpenUrlLogOnly()) {
        Log::Warning("OpenURL (not opened, headless): " + url + (address != url ? " -> " + address : std::string()));
        return true;
    }
    if (!opener_) {
        Log::Warning("OpenURL: " + address + " not opened: nothing to open addresses with in this run");
        return false;
    }
    Log::Debug("OpenURL: " + address);
    return opener_(address);
}

void DesktopPlatform::Quit() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

namespace {
// Atomic, so one thread may flip these while another reads them.
std::atomic<bool> g_forcedOffline{false};
std::atomic<bool> g_openUrlLogOnly{false};
}  // namespace

void SetOpenUrlLogOnly(bool logOnly) { g_openUrlLogOnly.store(logOnly); }
bool OpenUrlLogOnly() { return g_openUrlLogOnly.load(); }

std::string DesktopAddress(const std::string& url) {
    if (!StartsWithNoCase(url, "market://")) return url;
    return std::string(kStoreWebPage) + url.substr(9);
}

void SetNetworkForcedOffline(bool offline) { g_forcedOffline.store(offline); }
bool NetworkForcedOffline() { return g_forcedOffline.load(); }

bool DesktopPlatform::InternetReachable() const {
    if (NetworkForcedOffline()) return false;
// The braces below hold JavaScript, which is no C++ to lay out.
// clang-format off
#ifdef __EMSCRIPTEN__
    // The browser knows: navigator.onLine is false when the device has no network at all.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    // clang-format on
    ifaddrs* list = nullptr;
    // Failing to list the interfaces counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
        // An entry may have no address, so that is checked before its family is read. Loopback is
        // up even without a network and would prove nothing.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = a->ifa_addr->sa_family;
        // An IPv4 or IPv6 address on an active interface is enough; no server is contacted.
        reachable = family == AF_INET || family == AF_INET6;
    }
    // The loop ends through its condition rather than by returning, so the list is freed on every
    // path.
    freeifaddrs(list);
    return reachable;
#endif
}

void DesktopPlatform::SetFullScreen(bool fullScreen) {
    // A phone's immersive mode. On the desktop the window is the player's: it goes full screen
    // only when the player asks (F11), so the game's request is only recorded.
    if (fullScreen != fullScreen_)
        Log::Debug(std::string("Platform: the game asked for full screen ") + (fullScreen ? "on" : "off") +
                   "; the window stays as the player has it");
    fullScreen_ = fullScreen;
}

bool RecordingPlatform::OpenURL(const std::string& url) {
    // Refused addresses are recorded too; only the result tells them apart.
    openedUrls.push_back(url);
    return IsOpenableUrl(url);
}

}  // namespace host

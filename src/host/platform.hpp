#pragma once
// Platform services the game needs from the device, behind one interface so that the desktop
// build, a future Android build and tests each supply their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Values for IPlatform::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Opens an address in the browser or the store. Only http, https and market addresses are
    // accepted; returns false for any other address or when nothing could be started.
    virtual bool OpenURL(const std::string& url) = 0;
    // Asks the app to quit at the end of the current frame (OnApplicationQuit runs then).
    virtual void Quit() = 0;
    virtual std::string ApplicationIdentifier() const = 0;
    virtual bool InternetReachable() const = 0;
    virtual void SetSleepTimeout(int value) = 0;
    virtual int sleepTimeout() const = 0;
    // The game's full-screen switch: a phone's immersive mode (no system bars). A desktop
    // window is the player's to switch (F11); there the request is only recorded.
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual bool FullScreen() const = 0;
};

// The platform in use. Defaults to a DesktopPlatform; tests install a RecordingPlatform.
IPlatform& Platform();
// Installs `platform` (an empty pointer restores the default desktop platform).
void SetPlatform(std::unique_ptr<IPlatform> platform);

// Testers can take the network away (`--offline`, the script's `network off`): while set, the
// desktop platform reports the internet as unreachable whatever its interfaces say.
void SetNetworkForcedOffline(bool offline);
bool NetworkForcedOffline();

// Headless runs open no address: while set, the desktop platform writes each accepted address to
// the log (a warning line "OpenURL (not opened, headless): ADDRESS", so that it shows whatever
// the log's information switch) instead of starting a program.
void SetOpenUrlLogOnly(bool logOnly);
bool OpenUrlLogOnly();

// The address the desktop opens for `url`: a store address "market://REST" becomes the store's
// web page, kStoreWebPage followed by REST; any other address stays as it is.
std::string DesktopAddress(const std::string& url);
inline constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/";

// True for addresses OpenURL may open: http://, https:// or market:// followed by at least one
// character, with no control characters.
bool IsOpenableUrl(const std::string& url);

// The desktop implementation: addresses handed to the installed opener (the SDL backend's
// browser launcher in a windowed game) on the desktop address (a store address opens the store's
// web page), network reachability from the host's interfaces, the game's full-screen request
// recorded (the window is the player's).
class DesktopPlatform final : public IPlatform {
public:
    // Opens an address that has passed the checks (http or https by then); false when nothing
    // could be started.
    using UrlOpener = std::function<bool(const std::string& address)>;

    explicit DesktopPlatform(std::string applicationIdentifier = kDefaultIdentifier);
    // Refuses what IsOpenableUrl refuses and maps market addresses with DesktopAddress. While
    // OpenUrlLogOnly is set (a headless run) the address only goes to the log and counts as
    // done; else it goes to the opener, and without one (a build without SDL) nothing is
    // started: a warning, and false.
    bool OpenURL(const std::string& url) override;
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    void Quit() override;
    std::string ApplicationIdentifier() const override { return identifier_; }
    // True when some interface other than loopback is up and has an address.
    bool InternetReachable() const override;
    void SetSleepTimeout(int value) override { sleepTimeout_ = value; }
    int sleepTimeout() const override { return sleepTimeout_; }
    void SetFullScreen(bool fullScreen) override;
    bool FullScreen() const override { return fullScreen_; }

    static constexpr const char* kDefaultIdentifier = "org.twinlink.game";

private:
    std::string identifier_;
    UrlOpener opener_;
    int sleepTimeout_ = SleepTimeout::SystemSetting;
    bool fullScreen_ = false;
};

// A fake for tests: records every call, starts nothing.
class RecordingPlatform final : public IPlatform {
public:
    bool OpenURL(const std::string& url) override;
    void Quit() override { ++quitCount; }
    std::string ApplicationIdentifier() const override { return identifier; }
    bool InternetReachable() const override { return reachable; }
    void SetSleepTimeout(int value) override {
        sleepTimeoutValue = value;
        sleepTimeoutCalls.push_back(value);
    }
    int sleepTimeout() const override { return sleepTimeoutValue; }
    void SetFullScreen(bool fullScreen) override {
        fullScreenValue = fullScreen;
        fullScreenCalls.push_back(fullScreen);
    }
    bool FullScreen() const override { return fullScreenValue; }

    // Every address passed to OpenURL, accepted or not.
    std::vector<std::string> openedUrls;
    int quitCount = 0;
    std::string identifier = DesktopPlatform::kDefaultIdentifier;
    bool reachable = true;
    int sleepTimeoutValue = SleepTimeout::SystemSetting;
    std::vector<int> sleepTimeoutCalls;
    bool fullScreenValue = false;
    std::vector<bool> fullScreenCalls;
};

}  // namespace host

#pragma once
// The analytics and crash-reporting service the game talks to, and the local one this platform
// has: every event becomes one line of JSON in a file of the data folder.

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/background_work.hpp"

// What the start-up check of the service found.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailablePermission,
    UnavailableOther,
};

// "Available", "UnavailablePermission", ...
const char* DependencyStatusName(DependencyStatus status);

// The service's app instance: what it reports under.
struct AnalyticsApp {
    std::string name;
};

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Checks (and where it can, mends) what the service needs, off the main thread, then calls
    // `continuation` on that worker thread with the result. At most one check runs at a time.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    // Blocks until a running check and its continuation have finished.
    virtual void WaitForCheck() = 0;
    virtual const AnalyticsApp* DefaultInstance() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    // May throw when the event cannot be recorded.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void RecordCaughtError(const std::string& message) = 0;
};

// The service in use: none until the app installs one (then the controller stays off).
IAnalyticsService* AnalyticsService();
void SetAnalyticsService(std::unique_ptr<IAnalyticsService> service);

// The local service: the check opens (creating it when missing) the event file for appending;
// each event is one line {"time": "...Z", "name": ..., "parameters": {...}}; a caught error is the
// event "caught_error" with its "message". Nothing is written while collection is off.
// The file never grows past kRotateBytes: the line that would take it past is written to a fresh
// file once the full one is renamed to "<file>.1", replacing the one kept before. A symbolic link
// or anything but a regular file in the file's place is not written through: the check then fails.
// Thread-safe.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOldSuffix = ".1";
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    explicit LocalAnalyticsService(std::filesystem::path file);
    ~LocalAnalyticsService() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    void WaitForCheck() override;
    const AnalyticsApp* DefaultInstance() override { return &app_; }
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void RecordCaughtError(const std::string& message) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& name, const AnalyticsParameters& parameters);
    // Opens the file for appending; the reason it cannot, or nothing. With the mutex held.
    std::optional<std::string> Open();

    std::filesystem::path file_;
    AnalyticsApp app_{"Twinlink"};
    std::mutex mutex_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;  // of the open file
    bool rotationFailed_ = false;
    bool analyticsOn_ = false;
    bool crashOn_ = false;
    // On a thread of its own on the desktop; in the browser after the current frame.
    host::BackgroundTask check_;
};

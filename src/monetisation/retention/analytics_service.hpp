#pragma once
// The analytics and crash-reporting service the game talks to, and the local one this platform
// has: every event becomes one line of JSON in a file of the data folder.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
// Thread-safe.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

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

    std::filesystem::path file_;
    AnalyticsApp app_{"Twinlink"};
    std::mutex mutex_;
    std::ofstream out_;
    bool analyticsOn_ = false;
    bool crashOn_ = false;
    std::thread check_;
};

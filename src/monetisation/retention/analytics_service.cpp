/*
 * Turns events and caught errors into JSON lines appended to one file, and holds the service
 * instance the rest of the program shares. The check runs on its own thread and opens the stream
 * that later writes use, so an event logged with its switch on before the file is open throws. One
 * mutex covers the stream and both collection switches, and Append relies on its callers holding
 * it. The thread handle is joined before a new check, a replacement of the service or destruction.
 */
#include "monetisation/retention/analytics_service.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/log.hpp"
#include "host/wall_clock.hpp"

namespace {
std::unique_ptr<IAnalyticsService> g_service;

std::string UtcStampWithMillis(host::WallClock::clock::time_point now) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    int ms = static_cast<int>(millis % 1000);
    // C++ remainders take the sign of the dividend, so a moment before 1970 needs a borrow: -1 ms
    // gives second 0 and ms -1, which becomes second -1 and ms 999.
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[40];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(buffer + n, sizeof buffer - n, ".%03dZ", ms);
    return buffer;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

IAnalyticsService* AnalyticsService() { return g_service.get(); }

void SetAnalyticsService(std::unique_ptr<IAnalyticsService> service) {
    // The outgoing service finishes its check, continuation included, while g_service still points
    // to it.
    if (g_service) g_service->WaitForCheck();
    g_service = std::move(service);
}

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

LocalAnalyticsService::~LocalAnalyticsService() { WaitForCheck(); }

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // Assigning to a std::thread that is still joinable terminates the process, so the previous
    // one is joined first.
    WaitForCheck();
    check_ = std::thread([this, continuation = std::move(continuation)] {
        DependencyStatus status = DependencyStatus::Available;
        {
            // The lock ends with this block, before the continuation runs: the continuation may
            // call LogEvent or the switches, which take the same non-recursive mutex.
            std::lock_guard lock(mutex_);
            if (!out_.is_open()) out_.open(file_, std::ios::app | std::ios::binary);
            if (!out_) status = DependencyStatus::UnavailablePermission;
        }
        if (continuation) continuation(status);
    });
}

void LocalAnalyticsService::WaitForCheck() {
    // A continuation may reach this on the worker thread itself, and a thread cannot join itself,
    // so the call then returns at once.
    if (check_.joinable() && check_.get_id() != std::this_thread::get_id()) check_.join();
}

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    analyticsOn_ = enabled;
}

void LocalAnalyticsService::SetCrashCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    crashOn_ = enabled;
}

void LocalAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::lock_guard lock(mutex_);
    if (!analyticsOn_) return;
    Append(name, parameters);
}

void LocalAnalyticsService::RecordCaughtError(const std::string& message) {
    std::lock_guard lock(mutex_);
    if (!crashOn_) return;
    Append("caught_error", {{"message", message}});
}

// Needs mutex_ held by the caller. Throws when the file is not open or the write fails.
void LocalAnalyticsService::Append(const std::string& name, const AnalyticsParameters& parameters) {
    if (!out_.is_open()) throw std::runtime_error("the analytics file " + file_.string() + " is not open");
    nlohmann::ordered_json line = {{"time", UtcStampWithMillis(host::WallClock::Now())}, {"name", name}};
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A key given twice keeps its first position but the last value.
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = std::move(params);
    // Invalid UTF-8 in a name or value is replaced rather than refused: the event still counts.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushing each line brings a write failure to light in the test below, while the caller can
    // still be told about it.
    out_.flush();
    if (!out_) throw std::runtime_error("could not write to the analytics file " + file_.string());
}

/*
 * Holds the installed analytics service and implements the local one, which appends events as JSON
 * lines to a file. The check opens the file on a background task and reports the result to its
 * continuation; after that, events pass through Append, which builds the line, rotates a full file
 * and writes. One mutex guards the descriptor, the size and the collection switches, since the
 * check and the callers may run on different threads.
 */
#include "monetisation/analytics/analytics_service.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "host/log.hpp"
#include "host/safe_file.hpp"
#include "host/wall_clock.hpp"

namespace {
std::unique_ptr<IAnalyticsService> g_service;

std::string UtcStampWithMillis(host::WallClock::clock::time_point now) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    int ms = static_cast<int>(millis % 1000);
    // Division truncates toward zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1
    // ms, corrected to -1 s and 999 ms, which prints as 23:59:59.999.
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
    // A running check still uses the old service, so it must finish before the assignment destroys
    // that object.
    if (g_service) g_service->WaitForCheck();
    g_service = std::move(service);
}

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    // The check may still be opening the file; waiting first means the descriptor closed below is
    // the final one.
    WaitForCheck();
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> LocalAnalyticsService::Open() {
    fd_ = host::safe_file::OpenForAppend(file_);
    if (fd_ < 0) {
        // ELOOP is singled out because the system's own text for it would not tell a reader that
        // links are refused on purpose.
        return errno == ELOOP ? std::string("it is a symbolic link, and the game writes no file through one")
                              : std::string(std::strerror(errno));
    }
    struct stat info {};
    // Rotation counts from the bytes already in the file, so a file kept from an earlier run is
    // not treated as empty.
    size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return std::nullopt;
}

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    check_.Start([this, continuation = std::move(continuation)] {
        DependencyStatus status = DependencyStatus::Available;
        {
            std::lock_guard lock(mutex_);
            // A repeated check keeps a file that is already open and reports Available.
            if (fd_ < 0) {
                if (std::optional<std::string> why = Open()) {
                    host::Log::Warning("Analytics: cannot open " + file_.string() + ": " + *why);
                    status = DependencyStatus::UnavailablePermission;
                }
            }
        }
        // Called after the lock is released: the continuation may call the collection setters,
        // which take the same non-recursive mutex and would deadlock.
        if (continuation) continuation(status);
    });
}

void LocalAnalyticsService::WaitForCheck() { check_.Wait(); }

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

// The caller must hold the mutex. Throws when the file is not open, cannot be reopened or cannot
// be written.
void LocalAnalyticsService::Append(const std::string& name, const AnalyticsParameters& parameters) {
    if (fd_ < 0) throw std::runtime_error("the analytics file " + file_.string() + " is not open");
    nlohmann::ordered_json line = {{"time", UtcStampWithMillis(host::WallClock::Now())}, {"name", name}};
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated key keeps its first place in the line but takes the last value.
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = std::move(params);
    // Invalid UTF-8 in a name or value is replaced rather than refused: the event still counts.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    // The limit is 1048576 bytes: at 1048500, a 76-byte line still fits, while a 77-byte line
    // starts a fresh file. An empty file is never rotated, so a single oversized line is written
    // whole.
    if (size_ > 0 && size_ + text.size() > kRotateBytes && !rotationFailed_) {
        // The full file is kept as the old one (replacing the one before) and a fresh one begun.
        ::close(fd_);
        // Marks the file as closed; if reopening fails, later events throw at the top instead of
        // writing to a stale descriptor.
        fd_ = -1;
        std::filesystem::path old = file_;
        old += kOldSuffix;
        std::error_code ec;
        std::filesystem::rename(file_, old, ec);
        if (ec) {
            // Appending on, once said: the events count more than the file's size.
            rotationFailed_ = true;
            host::Log::Warning("Analytics: could not keep " + file_.string() + " as " + old.string() + " (" +
                               ec.message() + "); it grows on");
        }
        // After a failed rename this reopens the same file, and its size is read again from disk.
        if (std::optional<std::string> why = Open())
            throw std::runtime_error("could not open a fresh analytics file " + file_.string() + ": " + *why);
    }
    std::string_view rest = text;
    // A write may take only part of the line, so the loop continues with the remainder; an
    // interrupted call is simply retried.
    while (!rest.empty()) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw std::runtime_error("could not write to the analytics file " + file_.string() + ": " +
                                     std::strerror(errno));
        rest.remove_prefix(static_cast<std::size_t>(n));
        size_ += static_cast<std::uintmax_t>(n);
    }
}

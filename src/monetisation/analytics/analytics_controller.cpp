/*
 * Connects the game to the installed analytics service. Start launches the service's dependency
 * check, whose continuation switches collection on from a worker thread and raises an atomic flag.
 * Events logged from the game first wait for that check, then go to the service only if the flag
 * is up. Errors thrown by the service while switching on or logging end in the log and do not
 * reach the caller.
 */
#include "monetisation/analytics/analytics_controller.hpp"

#include <exception>
#include <stdexcept>

#include "host/handle.hpp"
#include "host/log.hpp"

namespace {
host::Handle<AnalyticsController> g_instance;
}

AnalyticsController* AnalyticsController::Instance() { return g_instance.get(); }

void AnalyticsController::Awake() { g_instance = host::Handle<AnalyticsController>(this); }

void AnalyticsController::OnDestroy() {
    // The continuation of a check still running refers to this object.
    if (IAnalyticsService* service = AnalyticsService()) service->WaitForCheck();
    // Clears the handle only when it still points here, so destroying an older controller leaves a
    // newer one registered.
    if (g_instance.get() == this) g_instance.reset();
}

void AnalyticsController::Start() {
    IAnalyticsService* service = AnalyticsService();
    if (!service) {
        host::Log::Warning("Analytics: no analytics service on this platform; analytics stays off");
        return;
    }
    host::Log::Info("Analytics: checking the service's dependencies");
    // The continuation captures this and the service pointer, so both must outlive the check;
    // OnDestroy keeps this side of that by waiting.
    service->CheckAndFixDependenciesAsync([this, service](DependencyStatus status) {
        host::Log::Info(std::string("Analytics: dependency status ") + DependencyStatusName(status));
        if (status != DependencyStatus::Available) {
            host::Log::Error(std::string("Analytics: could not resolve all dependencies: ") +
                             DependencyStatusName(status) + "; analytics is off for this run");
            return;
        }
        app.store(service->DefaultInstance());
        InitializeAnalytics();
    });
}

void AnalyticsController::InitializeAnalytics() {
    IAnalyticsService* service = AnalyticsService();
    analyticsInitResult.store(AnalyticsInitResult::Success);
    try {
        if (!service) throw std::runtime_error("no analytics service");
        service->SetAnalyticsCollectionEnabled(true);
        service->SetCrashCollectionEnabled(true);
        // Raised last: if either switch above throws, the flag stays false and later events are
        // skipped.
        IsAnalyticsInitialized.store(true);
    } catch (const std::exception& e) {
        host::Log::Error(std::string("Analytics: initialisation failed: ") + e.what());
    }
}

void AnalyticsController::LogAnalyticsEvent(const std::string& _log, const std::string& paramname,
                                            const std::string& value) {
    LogAnalyticsEvent(_log, AnalyticsParameters{{paramname, value}});
}

// May block the calling thread until the check and its continuation finish. Once they have, the
// flag read below is final for that check.
void AnalyticsController::LogAnalyticsEvent(const std::string& _log, const AnalyticsParameters& parameters) {
    // An event that comes while the start-up check is still running (a game started in the
    // first frames) waits for its outcome instead of being lost.
    if (IAnalyticsService* service = AnalyticsService()) service->WaitForCheck();
    const bool initialised = IsAnalyticsInitialized.load();
    host::Log::Info(std::string("Analytics initialised: ") + (initialised ? "true" : "false"));
    if (!initialised) return;
    try {
        AnalyticsService()->LogEvent(_log, parameters);
    } catch (const std::exception& e) {
        host::Log::Error(std::string("Analytics: could not log '") + _log + "': " + e.what());
    }
}

void AnalyticsController::LogRewardedVideo(bool rewarded) {
    // Static, so callers need no controller at hand; without one the outcome is dropped.
    if (AnalyticsController* analytics = Instance())
        analytics->LogAnalyticsEvent(kRewardedVideo, "outcome", rewarded ? "rewarded" : "not_rewarded");
}

void AnalyticsController::ThrowUncaughtException() {
    host::Log::Info("Causing a platform crash.");
    throw std::runtime_error("Uncaught exception created from UI.");
}

void AnalyticsController::LogCaughtException() {
    host::Log::Info("Catching an logging an exception.");
    try {
        throw std::runtime_error("This exception should be caught");
    } catch (const std::exception& e) {
        // Crash collection is switched on only during initialisation, so before that the caught
        // error is not recorded. The inner try keeps a failing record from escaping the handler.
        if (IAnalyticsService* service = AnalyticsService(); service && IsAnalyticsInitialized.load()) {
            try {
                service->RecordCaughtError(e.what());
            } catch (const std::exception& inner) {
                host::Log::Error(std::string("Analytics: could not record a caught error: ") + inner.what());
            }
        }
    }
}

#pragma once
// The process-wide services that keep files in the data folder, and the first scene's start-up
// objects that use them:
//   crash-<UTC stamp>.txt   crash reports (the last crash's report is announced once at start)
//   crash-<UTC stamp>.tlr   the replay of the run a report tells of, kept beside it
//   pending-crash-reports.txt   the names of crash reports not announced yet
//   analytics.jsonl         one JSON line per analytics event
//   notifications.json      the reminder schedule, replaced at every start

#include <filesystem>
#include <iosfwd>

namespace app_services {

// Installs crash reports and the analytics and notification services for `dataDir`. The
// announcement of the report that the last crash wrote goes to `err`, once.
void Start(const std::filesystem::path& dataDir, std::ostream& err);
// Removes them again (the engine and its objects are gone by then).
void Stop();

// The first scene's start-up objects (they survive every scene load): the analytics controller,
// which also logs the game's own events, the reminder schedule, the first-launch full screen and
// the gift clocks.
void BuildStartupObjects();

}  // namespace app_services

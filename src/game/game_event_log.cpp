/*
 * Keeps one unowned pointer to the current log, dropped when that log is destroyed.
 */
#include "game/game_event_log.hpp"

namespace {
IGameEventLog* g_log = nullptr;
}

IGameEventLog::~IGameEventLog() { Unregister(this); }

IGameEventLog* IGameEventLog::instance() { return g_log; }
void IGameEventLog::Register(IGameEventLog* log) { g_log = log; }
void IGameEventLog::Unregister(IGameEventLog* log) {
    // A log already replaced must not clear its successor.
    if (g_log == log) g_log = nullptr;
}

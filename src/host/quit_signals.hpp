#pragma once
// The process's quit signals. After Install(), SIGINT, SIGTERM, SIGHUP (a closed terminal),
// SIGQUIT and SIGUSR1 ask the running engine to quit as the platform's quit does (the game saves
// itself), at the start of the next frame; SIGPIPE is ignored, so a write to a closed pipe fails
// as a write instead of ending the game. A second quit signal while the first is being handled
// ends the process at once, the signal's default action, so a stuck quit can still be stopped.
//
// The handler only records the signal number (async-signal-safe); the engine reads it each frame.

namespace host::quit_signals {

// Installs the handlers (again after a call, harmlessly).
void Install();

// The first quit signal received since Install (or Reset), or 0.
int Received();

// Forgets a received signal (for a program that runs several sessions in one process).
void Reset();

// "SIGTERM" and the like for the quit signals, "a signal" for others.
const char* Name(int signal);

}  // namespace host::quit_signals

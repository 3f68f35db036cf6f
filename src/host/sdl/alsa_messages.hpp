#pragma once
// The ALSA library (which SDL's audio opens on Linux) writes its own complaints to standard
// error, "ALSA lib ..." lines, for instance eight of them on a machine without a sound card. A
// normal run of the game prints nothing, so they go to the game's log instead, at debug level
// (`--verbose` shows them).

namespace host::sdl {

// Installs the log as ALSA's error handler, once a process. Does nothing where there is no ALSA
// library (the handler is looked up in the library SDL would load, not linked against).
void RouteAlsaMessagesToLog();

}  // namespace host::sdl

/*
 * Maps two integer switches straight onto the preference store; the setters neither clamp the
 * value nor flush the store themselves.
 */
#include "menu/pref_handler.hpp"

#include "host/prefs.hpp"

int PrefHandler::MusicStatus() { return host::Prefs::GetInt(kMusicStatusKey, 1); }
void PrefHandler::SetMusicStatus(int value) { host::Prefs::SetInt(kMusicStatusKey, value); }
int PrefHandler::SoundStatus() { return host::Prefs::GetInt(kSoundStatusKey, 1); }
void PrefHandler::SetSoundStatus(int value) { host::Prefs::SetInt(kSoundStatusKey, value); }

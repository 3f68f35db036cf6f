/*
 * Keeps one process-wide player and sends the game's sounds to it, with a life handle beside the
 * raw pointer so that a destroyed player is never called.
 */
#include "game/game_sounds.hpp"

#include "host/handle.hpp"

namespace {
IGameSounds* g_player = nullptr;
host::Handle<host::Object> g_life;  // set when the player is a host object
bool g_tracked = false;
}  // namespace

IGameSounds* IGameSounds::Player() {
    if (g_tracked && !g_life) return nullptr;
    return g_player;
}

void IGameSounds::Register(IGameSounds* player) {
    g_player = player;
    // A player that is not a host object gets no handle, so it must unregister before it is
    // destroyed.
    auto* object = dynamic_cast<host::Object*>(player);
    g_tracked = object != nullptr;
    g_life = object ? host::Handle<host::Object>(object) : host::Handle<host::Object>();
}

void IGameSounds::Unregister(const IGameSounds* player) {
    if (player == g_player) Register(nullptr);
}

void IGameSounds::Play(GameSound sound) {
    if (IGameSounds* player = Player()) player->PlayGameSound(sound);
}

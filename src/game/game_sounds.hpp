#pragma once

#include "host/handle.hpp"

// The sounds the game itself plays (the game manager and the modes). The game owns this
// interface and the menu's shared sound holder (SoundBase) implements it, so the game needs
// nothing of the menu: the holder registers itself as the player when it becomes the process's
// holder and unregisters when it goes.
enum class GameSound {
    click,          // a control answering a press
    levelComplete,  // a level cleared
    lose,           // the game over
    deal,           // a new board dealing in (a new game, the next level, a replayed or resumed board)
    coins,          // coins handed over (a gift or a reward claimed)
};

class IGameSounds {
public:
    virtual ~IGameSounds() = default;
    // Plays `sound` once; a player that has no such clip plays nothing.
    virtual void PlayGameSound(GameSound sound) = 0;

    // The registered player, or nullptr (none yet, unregistered, or a host object that is gone).
    static IGameSounds* Player();
    // Makes `player` the one the game's sounds go to (a later registration replaces an earlier one).
    static void Register(IGameSounds* player);
    // Clears the registration when `player` is the registered one.
    static void Unregister(const IGameSounds* player);
    // Plays through the registered player; nothing without one, so screens started without the
    // home scene (tests, tools) stay silent.
    static void Play(GameSound sound);
};

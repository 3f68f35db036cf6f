#pragma once

#include <cstdint>
#include <optional>
#include <array>
#include <string_view>

#include "framework/enum_traits.hpp"

// States of one game on the play screen. The names are also the handler names the state machine
// looks up on the game manager ("StateMachineEnter_StartGame", ...), so they must not change.
// Entry must stay the lowest value: the state machine starts in the first value of the enumeration.
enum class GameState : std::int32_t {
    Entry = 0,
    LoadSavedGame = 1,
    StartGame = 2,
    EnterLevel = 3,
    EndLevel = 4,
    Matching = 5,
    ResetMap = 6,
    CreateNextLevel = 7,
    EndGame = 8,
};

inline constexpr GameState kFirstGameState = GameState::Entry;
inline constexpr GameState kLastGameState = GameState::EndGame;

// The state's name, or an empty view for a value outside the enumeration.
std::string_view GameStateName(GameState state);
// The state named `name` (exact match), or nothing.
std::optional<GameState> GameStateFromName(std::string_view name);

template <>
struct Kelvra::Core::EnumTraits<GameState> {
    using E = GameState;
    static constexpr std::array<EnumEntry<E>, 9> entries{{
        {E::Entry, "Entry"},
        {E::LoadSavedGame, "LoadSavedGame"},
        {E::StartGame, "StartGame"},
        {E::EnterLevel, "EnterLevel"},
        {E::EndLevel, "EndLevel"},
        {E::Matching, "Matching"},
        {E::ResetMap, "ResetMap"},
        {E::CreateNextLevel, "CreateNextLevel"},
        {E::EndGame, "EndGame"},
    }};
};

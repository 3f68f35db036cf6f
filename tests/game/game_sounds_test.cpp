// The game's sound player registration: the game plays through whoever registered last, and
// through nobody once that player has unregistered or, being a host object, is gone.

#include "game/game_sounds.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"

namespace {

struct Player : IGameSounds {
    std::vector<GameSound> played;
    void PlayGameSound(GameSound sound) override { played.push_back(sound); }
};

struct ObjectPlayer : host::Component, IGameSounds {
    int count = 0;
    void PlayGameSound(GameSound) override { ++count; }
};

TEST(GameSoundsTest, TheLastRegisteredPlayerPlaysUntilItUnregisters) {
    Player first, second;
    IGameSounds::Play(GameSound::click);  // nobody registered: silent
    IGameSounds::Register(&first);
    IGameSounds::Register(&second);
    IGameSounds::Play(GameSound::lose);
    IGameSounds::Unregister(&first);  // not the registered one: changes nothing
    IGameSounds::Play(GameSound::levelComplete);
    IGameSounds::Unregister(&second);
    IGameSounds::Play(GameSound::click);
    EXPECT_TRUE(first.played.empty());
    EXPECT_EQ(second.played, (std::vector<GameSound>{GameSound::lose, GameSound::levelComplete}));
    EXPECT_EQ(IGameSounds::Player(), nullptr);
}

TEST(GameSoundsTest, AHostObjectPlayerThatIsGoneIsNotCalled) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    auto* object = host::GameObject::Create("Sounds");
    auto* player = object->AddComponent<ObjectPlayer>();
    IGameSounds::Register(player);
    IGameSounds::Play(GameSound::click);
    EXPECT_EQ(player->count, 1);
    host::Destroy(object);
    engine.Step();  // destruction takes effect at the end of the frame
    EXPECT_EQ(IGameSounds::Player(), nullptr);
    IGameSounds::Play(GameSound::click);  // must not reach the destroyed player
}

}  // namespace

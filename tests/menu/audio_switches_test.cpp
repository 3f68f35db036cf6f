// Sound holders, the status switches of the settings page, the volume switches and the toast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "menu/audio_setting.hpp"
#include "menu/music_base.hpp"
#include "menu/music_button.hpp"
#include "menu/pref_handler.hpp"
#include "menu/settings_page.hpp"
#include "menu/sound_base.hpp"
#include "menu/sound_button.hpp"
#include "menu/toast_handler.hpp"

namespace {

// The name is all the tests need of a sprite: Shown() reads it back, so an expectation can compare
// plain words instead of pointers.
host::SpritePtr NamedSprite(const char* name) {
    auto s = std::make_shared<host::Sprite>();
    s->name = name;
    return s;
}

// Gives every test an engine without real devices and an empty preference store, so no status or
// volume key carries over from another test. A test that needs a restart builds further engines of
// its own, while the store stays the same.
class AudioSwitchesTest : public ::testing::Test {
protected:
    AudioSwitchesTest() {
        auto store = std::make_unique<host::MemoryPrefsStore>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty. Prefs owns the store from then on, and the pointer is kept only to read the save
        // count.
        store_ = store.get();
        host::Prefs::SetStore(std::move(store));
    }

    // The home scene's holders, created the way it creates them.
    void CreateHolders() {
        // The audio source goes on the object before the holder, which sets its volume while it is
        // being added: tests read the volume right after this call, without a step. Each call
        // overwrites soundSource_ and musicSource_, so they refer to the newest objects.
        auto* sound = host::GameObject::Create("SoundBase");
        soundSource_ = sound->AddComponent<host::AudioSource>();
        sound->AddComponent<SoundBase>();
        auto* music = host::GameObject::Create("MusicBase");
        musicSource_ = music->AddComponent<host::AudioSource>();
        music->AddComponent<MusicBase>();
    }

    host::Image* NewImage(const char* name) { return host::GameObject::Create(name)->AddComponent<host::Image>(); }

    // An image without a sprite gives "none", so a switch that never set its icon fails a
    // comparison instead of dereferencing null.
    std::string Shown(const host::Image* image) const { return image->sprite() ? image->sprite()->name : "none"; }

    // Works for any switch type with toggleOnIcon and toggleOffIcon. The caller sets the images
    // the test looks at and then activates the object; until then the switch shows nothing.
    template <class Switch>
    Switch* NewSwitch() {
        // Built inactive so the designer fields are in place before it is shown.
        auto* go = host::GameObject::Create("Switch");
        go->SetActive(false);
        auto* s = go->AddComponent<Switch>();
        s->toggleOnIcon = on_;
        s->toggleOffIcon = off_;
        return s;
    }

    // Declared first, so it exists before the constructor body runs and is destroyed after the
    // other members.
    host::Engine engine_{std::make_unique<host::NullBackend>()};
    host::MemoryPrefsStore* store_ = nullptr;
    host::AudioSource* soundSource_ = nullptr;
    host::AudioSource* musicSource_ = nullptr;
    host::SpritePtr on_ = NamedSprite("on");
    host::SpritePtr off_ = NamedSprite("off");
};

TEST_F(AudioSwitchesTest, FirstStartEverHasBothHoldersOnAndEverySwitchShowingOn) {
    CreateHolders();
    // The store is still empty, so this is the value a missing status key stands for: on, at full
    // volume.
    EXPECT_FLOAT_EQ(soundSource_->volume(), 1.0f);
    EXPECT_FLOAT_EQ(musicSource_->volume(), 1.0f);
    EXPECT_TRUE(SoundBase::Instance()->gameObject()->survivesSceneLoads());
    EXPECT_TRUE(MusicBase::Instance()->gameObject()->survivesSceneLoads());

    auto* audio = NewSwitch<AudioSetting>();
    audio->soundIcon = host::MakeHandle(NewImage("soundIcon"));
    audio->musicIcon = host::MakeHandle(NewImage("musicIcon"));
    auto* music = NewSwitch<MusicButton>();
    music->musicIcon = host::MakeHandle(NewImage("musicIcon2"));
    auto* sound = NewSwitch<SoundButton>();
    sound->soundIcon = host::MakeHandle(NewImage("soundIcon2"));
    // The three switches have different types, and a braced list needs one, hence the casts to the
    // common base. Activating them is enough to set their icons: the checks below run before any
    // engine step.
    for (host::Component* c : {static_cast<host::Component*>(audio), static_cast<host::Component*>(music),
                               static_cast<host::Component*>(sound)})
        c->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(audio->soundIcon.get()), "on");
    EXPECT_EQ(Shown(audio->musicIcon.get()), "on");
    EXPECT_EQ(Shown(music->musicIcon.get()), "on");
    EXPECT_EQ(Shown(sound->soundIcon.get()), "on");

    auto* pageObject = host::GameObject::Create("Settings");
    // Unlike the switches, the page is created active and gets its sprites afterwards. That works
    // because it first reads them in Start, which waits for the engine step below.
    auto* page = pageObject->AddComponent<SettingsPage>();
    page->Music_on = NamedSprite("music on");
    page->Music_off = NamedSprite("music off");
    page->Sound_on = NamedSprite("sound on");
    page->sound_off = NamedSprite("sound off");
    page->Music_img = host::MakeHandle(NewImage("Music_img"));
    page->Sound_img = host::MakeHandle(NewImage("Sound_img"));
    engine_.Step();  // Start
    EXPECT_EQ(Shown(page->Music_img.get()), "music on");
    EXPECT_EQ(Shown(page->Sound_img.get()), "sound on");
    EXPECT_EQ(SettingsPage::Instance(), page);
}

TEST_F(AudioSwitchesTest, HoldersTakeTheirVolumeFromTheStatusKeysOnceAndIgnoreLaterHolders) {
    struct Case {
        int status;
        float volume;
    };
    // Only a status of exactly 1 means on. The 2 stands for any unexpected number and gives
    // silence, just as 0 does.
    for (const Case& c : {Case{1, 1.0f}, Case{0, 0.0f}, Case{2, 0.0f}}) {
        // Each case needs an engine of its own. With the previous holder still around, the new one
        // would count as a later holder and be ignored, and its source would stay at 1.
        host::Engine engine(std::make_unique<host::NullBackend>());
        // The status has to be stored before the holders are created, because they read it only
        // then.
        PrefHandler::SetSoundStatus(c.status);
        PrefHandler::SetMusicStatus(c.status);
        CreateHolders();
        EXPECT_FLOAT_EQ(soundSource_->volume(), c.volume) << c.status;
        EXPECT_FLOAT_EQ(musicSource_->volume(), c.volume) << c.status;
        SoundBase* first = SoundBase::Instance();
        // Turns the stored status round: 1 becomes 0, while 0 and 2 become 1. In the first case a
        // second holder that read the key would mute its source, so the 1.0 expected below proves
        // that it did not.
        PrefHandler::SetSoundStatus(c.status == 1 ? 0 : 1);
        auto* again = host::GameObject::Create("SoundBase (2)");
        auto* againSource = again->AddComponent<host::AudioSource>();
        again->AddComponent<SoundBase>();
        EXPECT_EQ(SoundBase::Instance(), first) << "a second holder changes nothing";
        EXPECT_FLOAT_EQ(againSource->volume(), 1.0f);
        EXPECT_FALSE(again->survivesSceneLoads());
    }
}

TEST_F(AudioSwitchesTest, SettingsPageStatusSwitchesToggleStoreAndApply) {
    CreateHolders();
    auto* page = host::GameObject::Create("Settings")->AddComponent<SettingsPage>();
    page->Music_on = on_;
    page->Music_off = off_;
    page->Music_img = host::MakeHandle(NewImage("Music_img"));

    // No key is stored yet, which counts as on, so the first click stores 0. No step runs in this
    // test: the click itself changes the key, the volume and the image.
    page->MusicClicked();
    EXPECT_EQ(PrefHandler::MusicStatus(), 0);
    EXPECT_FLOAT_EQ(musicSource_->volume(), 0.0f);
    EXPECT_EQ(Shown(page->Music_img.get()), "off");
    page->MusicClicked();
    EXPECT_FLOAT_EQ(musicSource_->volume(), 1.0f);
    EXPECT_EQ(Shown(page->Music_img.get()), "on");

    // A value other than 0 and 1 leaves the page as it is, and the next click stores 1.
    host::Prefs::SetInt("music_status", 2);
    // The last click left the volume at 1. Setting it to 0 by hand makes a check that took 2 for
    // on visible, as it would bring the volume back to 1.
    musicSource_->SetVolume(0.0f);
    page->CheckMusicStatus();
    EXPECT_FLOAT_EQ(musicSource_->volume(), 0.0f);
    page->MusicClicked();
    // The default of -1 is neither of the two states, so a key that was never written cannot pass
    // for a stored one.
    EXPECT_EQ(host::Prefs::GetInt("music_status", -1), 1);
    EXPECT_FLOAT_EQ(musicSource_->volume(), 1.0f);

    page->SoundClicked();
    EXPECT_EQ(host::Prefs::GetInt("sound_status", -1), 0);
    EXPECT_FLOAT_EQ(soundSource_->volume(), 0.0f);
    // There are two separate sets of keys: music_status and sound_status for this page and the
    // holders, Music and Sound for the switches in the other tests.
    EXPECT_FALSE(host::Prefs::HasKey("Sound")) << "the volume family is not touched";
    EXPECT_FALSE(host::Prefs::HasKey("Music"));
}

TEST_F(AudioSwitchesTest, SoundButtonMutesAndUnmutesMusicTogether) {
    CreateHolders();
    auto* sound = NewSwitch<SoundButton>();
    sound->soundIcon = host::MakeHandle(NewImage("soundIcon"));
    sound->gameObject()->SetActive(true);
    auto* music = NewSwitch<MusicButton>();
    music->gameObject()->SetActive(true);
    // Taken after both switches are shown, so that a save made while setting up does not count as
    // one made by the toggle.
    const int saves = store_->saveCount();

    sound->ToggleSound();
    EXPECT_FLOAT_EQ(soundSource_->volume(), 0.0f);
    EXPECT_FLOAT_EQ(musicSource_->volume(), 0.0f);
    EXPECT_EQ(Shown(sound->soundIcon.get()), "off");
    EXPECT_EQ(host::Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(store_->saveCount(), saves + 1) << "each toggle flushes the store";

    music->ToggleMusic();  // music was on by its key: now off (it already is)
    EXPECT_EQ(host::Prefs::GetInt("Music", -1), 0);
    // Turning sound on sets both volumes to 1 without asking the Music key, which is 0 at this
    // point. The key and the music volume therefore disagree afterwards.
    sound->ToggleSound();
    EXPECT_FLOAT_EQ(soundSource_->volume(), 1.0f);
    EXPECT_FLOAT_EQ(musicSource_->volume(), 1.0f) << "on again, though a music switch turned it off";
    EXPECT_EQ(host::Prefs::GetInt("Sound", -1), 1);
    EXPECT_EQ(Shown(sound->soundIcon.get()), "on");
    EXPECT_FALSE(host::Prefs::HasKey("sound_status")) << "the status family is not touched";
}

TEST_F(AudioSwitchesTest, AudioSettingMutesMusicUntilTheNextStartWhichReadsTheStatusKey) {
    {
        // The inner block ends this engine before the next one starts, which plays the part of
        // closing the game. The preferences live outside the engine and carry over.
        host::Engine first(std::make_unique<host::NullBackend>());
        CreateHolders();
        auto* audio = NewSwitch<AudioSetting>();
        audio->musicIcon = host::MakeHandle(NewImage("musicIcon"));
        audio->gameObject()->SetActive(true);
        audio->ToggleMusic();
        EXPECT_FLOAT_EQ(musicSource_->volume(), 0.0f);
        EXPECT_EQ(Shown(audio->musicIcon.get()), "off");
        EXPECT_EQ(host::Prefs::GetInt("Music", -1), 0);
        // Music is already muted by its own toggle. Muting sound as well must leave it at 0 and
        // not flip it back on.
        audio->ToggleSound();
        EXPECT_FLOAT_EQ(soundSource_->volume(), 0.0f);
        EXPECT_FLOAT_EQ(musicSource_->volume(), 0.0f);
    }
    host::Engine restarted(std::make_unique<host::NullBackend>());
    CreateHolders();
    // The toggles wrote Music and Sound but never music_status, so the new holder finds no status
    // and starts at full volume, while the switch below reads the stored 0.
    EXPECT_FLOAT_EQ(musicSource_->volume(), 1.0f) << "the holder follows music_status, not Music";
    auto* audio = NewSwitch<AudioSetting>();
    audio->musicIcon = host::MakeHandle(NewImage("musicIcon"));
    audio->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(audio->musicIcon.get()), "off") << "the switch follows Music";
}

TEST_F(AudioSwitchesTest, TheSoundHolderDoesNotStackARepeatAndClimbsOnQuickMatches) {
    CreateHolders();
    SoundBase* holder = SoundBase::Instance();
    // 441 samples last 10 ms at 44100 a second, so each clip is over within a single frame.
    auto clip = [](const std::string& name) { return host::MakeAudioClip(name, std::vector<float>(441, 0.0f)); };
    holder->click = clip("click");
    holder->levelComplete = clip("levelComplete");
    holder->getScore = clip("getScore");
    // Together with getScore itself these four make a chain of five sounds.
    for (int step = 1; step <= 4; ++step) holder->getScoreRising.push_back(clip("getScore" + std::to_string(step)));
    // The cast holds because the fixture built engine_ with a NullBackend; its audio device
    // records calls instead of playing them.
    auto& device = static_cast<host::NullBackend&>(engine_.backend()).audio();
    engine_.Step();

    // The same clip twice in one frame sounds once; another clip alongside it still sounds, and
    // the same clip 50 ms later sounds again.
    SoundBase::Play(&SoundBase::levelComplete);
    SoundBase::Play(&SoundBase::levelComplete);
    SoundBase::Play(&SoundBase::click);
    EXPECT_EQ(device.PlayCount("levelComplete"), 1);
    EXPECT_EQ(device.PlayCount("click"), 1);
    engine_.StepFrames(2);
    // This call comes two frames after the sound and is dropped. It must not restart the wait
    // either: the next call comes only 17 ms after it, yet sounds because 50 ms have passed since
    // the clip last played.
    SoundBase::Play(&SoundBase::levelComplete);
    EXPECT_EQ(device.PlayCount("levelComplete"), 1) << "33 ms later";
    engine_.Step();
    SoundBase::Play(&SoundBase::levelComplete);
    EXPECT_EQ(device.PlayCount("levelComplete"), 2) << "50 ms later";

    // Matches: frames since the previous match, and the clip it plays.
    const struct {
        // At 60 frames a second 30 frames are half a second. The chain still goes on after 234
        // frames (3.9 s) and starts again after 270 (4.5 s), so the limit lies between the two.
        int frames;
        const char* clip;
    } matches[] = {
        {0, "getScore"},    {30, "getScore1"}, {30, "getScore2"},
        {234, "getScore3"}, {30, "getScore4"}, {30, "getScore"},  // past the top step the chain goes round again
        {30, "getScore1"},  {270, "getScore"},                    // 4.5 s: the chain starts again
        {30, "getScore1"},
    };
    // Drops the calls made by the repeat checks above, which would otherwise come first in the
    // list of sounds heard.
    device.ClearCalls();
    std::vector<std::string> heard, expected;
    for (const auto& m : matches) {
        engine_.StepFrames(m.frames);
        SoundBase::Play(&SoundBase::getScore);
        expected.push_back(m.clip);
    }
    // The device records other kinds of call as well, so only plays are collected. Comparing the
    // whole lists then also catches an extra or a missing sound.
    for (const auto& call : device.calls())
        if (call.kind == host::NullAudioDevice::Call::Kind::Play) heard.push_back(call.clip);
    EXPECT_EQ(heard, expected);

    // Without rising steps the match sound is always getScore.
    holder->getScoreRising.clear();
    // The last match played getScore1 and half a second keeps the chain alive, so with the steps
    // still in place this match would play getScore2.
    engine_.StepFrames(30);
    SoundBase::Play(&SoundBase::getScore);
    EXPECT_EQ(device.calls().back().clip, "getScore");
}

// The level-complete sound waits for the match sound to end (a level's last match comes three
// frames before its end), and a pause drops it while it waits; the game's deal and coins cues
// play their clips, and a pan reaches the device.
TEST_F(AudioSwitchesTest, TheLevelCompleteSoundWaitsForTheMatchSoundAndThePauseDropsIt) {
    CreateHolders();
    SoundBase* holder = SoundBase::Instance();
    // The length matters in this test, so the clip is built from seconds: 0.25 s becomes 11025
    // samples.
    auto clip = [](const std::string& name, double seconds) {
        return host::MakeAudioClip(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.0f));
    };
    holder->getScore = clip("getScore", 0.25);
    holder->levelComplete = clip("levelComplete", 1.0);
    holder->deal = clip("deal", 0.5);
    holder->coins = clip("coins", 0.5);
    auto& device = static_cast<host::NullBackend&>(engine_.backend()).audio();
    engine_.Step();

    SoundBase::Play(&SoundBase::getScore, 0.3f);
    EXPECT_FLOAT_EQ(device.calls().back().pan, 0.3f);
    engine_.StepFrames(3);
    // The game asks through IGameSounds and names no holder; the request must end up at the same
    // SoundBase that is playing the match sound.
    IGameSounds::Play(GameSound::levelComplete);
    // Starts at 3 for the frames already run since the match sound, so the count is measured from
    // the moment that sound began.
    int frames = 3;
    // The limit of 60 frames ends the loop when the sound never comes; the check after it then
    // fails instead of the test hanging.
    while (device.PlayCount("levelComplete") == 0 && frames < 60) {
        engine_.Step();
        ++frames;
    }
    EXPECT_EQ(device.PlayCount("levelComplete"), 1);
    // 0.25 s at 60 frames a second is 15 frames. The upper bound allows one frame more for
    // noticing that the clip has ended.
    EXPECT_GE(frames, 15) << "it started before the match sound's 0.25 s were over";
    EXPECT_LE(frames, 16);

    engine_.StepFrames(30);
    SoundBase::Play(&SoundBase::getScore);
    // Asked for in the same frame as the match sound, so it is still waiting when the pause
    // begins.
    IGameSounds::Play(GameSound::levelComplete);
    engine_.SetPaused(true);  // a full-screen ad comes up
    engine_.StepFrames(30);
    engine_.SetPaused(false);
    // Half a second is twice the length of the match sound, so a sound that was only held back by
    // the pause would have been heard by now. The one play counted is from the first half of the
    // test.
    engine_.StepFrames(30);
    EXPECT_EQ(device.PlayCount("levelComplete"), 1) << "heard after the pause";

    IGameSounds::Play(GameSound::deal);
    IGameSounds::Play(GameSound::coins);
    EXPECT_EQ(device.PlayCount("deal"), 1);
    EXPECT_EQ(device.PlayCount("coins"), 1);
}

TEST_F(AudioSwitchesTest, ToastStartsHiddenAndEveryShowRestartsItsAppearance) {
    // Sits on the toast's own object and counts how often that object is switched on, which
    // activeSelf() alone cannot show.
    struct EnableCounter : host::Component {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    auto* go = host::GameObject::Create("Toast");
    // Added before the toast handler, which hides the object as soon as it is added; from then on
    // the counter sees each time the object comes back.
    auto* counter = go->AddComponent<EnableCounter>();
    auto* label = host::GameObject::Create("ToastTxt", go)->AddComponent<host::Text>();
    auto* toast = go->AddComponent<ToastHandler>();
    toast->ToastTxt = host::MakeHandle(label);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(ToastHandler::Instance(), toast);
    // Counting starts from here because adding the counter to an active object may already have
    // enabled it once.
    const int before = counter->enables;
    toast->ShowToast("Reward granted");
    // The toast is still showing at this point. The count can only rise again if the object is
    // switched off and on, so setting it active a second time would not be enough.
    toast->ShowToast("Not ready yet");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(label->text(), "Not ready yet");
    EXPECT_EQ(counter->enables, before + 2);
}

}  // namespace

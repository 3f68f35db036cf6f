/*
 * Keeps each switch's sprite and its holder's volume in step with a stored status. A click writes
 * the new status first and then runs the same check as Start, so picture and volume follow from
 * the preference, not from the click. The first page created becomes the shared Instance.
 */
#include "menu/settings_page.hpp"

#include "host/audio.hpp"
#include "host/log.hpp"
#include "host/ui/image.hpp"
#include "menu/pref_handler.hpp"
#include "menu/volume_switch.hpp"

namespace {

host::Handle<SettingsPage> g_page;

void Apply(int status, host::Image* image, const host::SpritePtr& on, const host::SpritePtr& off,
           host::AudioSource* source, const char* holderName) {
    // Tested before anything is touched, so sprite and volume cannot end up disagreeing over an
    // odd value.
    if (status != 0 && status != 1) return;
    if (image) image->SetSprite(status == 1 ? on : off);
    if (source) {
        source->SetVolume(status == 1 ? 1.0f : 0.0f);
    } else {
        host::Log::Error(std::string("SettingsPage: no ") + holderName + " holder to switch");
    }
}

}  // namespace

SettingsPage* SettingsPage::Instance() { return g_page.get(); }

void SettingsPage::Awake() {
    if (!g_page) g_page = host::Handle<SettingsPage>(this);
}

void SettingsPage::OnDestroy() {
    // A page that never became Instance must not clear the first page's registration.
    if (g_page.get() == this) g_page.reset();
}

void SettingsPage::Start() {
    CheckMusicStatus();
    CheckSoundStatus();
}

void SettingsPage::CheckMusicStatus() {
    Apply(PrefHandler::MusicStatus(), Music_img.get(), Music_on, Music_off, volume_switch::MusicSource(), "music");
}

void SettingsPage::CheckSoundStatus() {
    Apply(PrefHandler::SoundStatus(), Sound_img.get(), Sound_on, sound_off, volume_switch::SoundSource(), "sound");
}

void SettingsPage::MusicClicked() {
    // A stored 2 becomes 1 here, which brings an ignored value back into the range Apply accepts.
    PrefHandler::SetMusicStatus(PrefHandler::MusicStatus() == 1 ? 0 : 1);
    CheckMusicStatus();
}

void SettingsPage::SoundClicked() {
    PrefHandler::SetSoundStatus(PrefHandler::SoundStatus() == 1 ? 0 : 1);
    CheckSoundStatus();
}

void SettingsPage::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("MusicClicked", [this] { MusicClicked(); });
    table.Add<void()>("SoundClicked", [this] { SoundClicked(); });
}

/*
 * Builds a switch for one saved option, draws its state and passes that state to the audio or
 * haptic manager. Tap and Control both go through Apply, which picks the option's method; only Tap
 * flips the saved value. As OnEnable calls Control, the manager is brought into line with the save
 * whenever a button is enabled.
 */
#include "game/menus/widgets/SettingsIconBtn.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float Size = 200;

struct Face {
    const char* name;
    const char* icon;
    const char* caption;
};
// Build indexes this by Option, so the order must match the enum: Option::Haptic is 2 and takes
// the third entry.
constexpr Face Faces[] = {{"sound", "sound", "Sound"}, {"music", "music", "Music"}, {"haptic", "haptics", "Haptics"}};

/// An option is saved as 0 when it is on.
bool IsOn(const Saved<int>& state, bool flipFirst) {
    // The flip is saved before the state is read back, so the caller gets the new one. Values
    // other than 0 count as off, and flip to 0.
    if (flipFirst) state.Set(state.Get() == 0 ? 1 : 0);
    return state.Get() == 0;
}

}  // namespace

Ref<SettingsIconBtn> SettingsIconBtn::Build(Node& parent, Option option) {
    const Face& face = Faces[static_cast<int>(option)];
    const kit::Widget cell = kit::Box(parent, {Size + 40, Size + 80}, "option");
    return AssembleOn<SettingsIconBtn>(cell, [&](SettingsIconBtn& self, Node&) {
        const kit::Widget button = kit::IconButton(cell, face.name, face.icon, kit::Go, Size);
        button.At(ui::Top, {0, -Size / 2}).OnClick(self, &SettingsIconBtn::Tap);
        // The white plate is 208 by 32, and the red one laid 6 inside it leaves a white rim.
        const kit::Widget line = kit::Plate(button, {Size * 1.04f, 32}, colors::White).Named("redLine").Turned(45);
        kit::Plate(line, {}, kit::Danger).Fill(6);
        kit::Label(cell, face.caption, kit::CaptionSize).At(ui::Bottom, {0, 22});
        self.redLine = line;
        self._option = option;
    });
}

std::vector<Ref<SettingsIconBtn>> SettingsIconBtn::BuildRow(Node& parent) {
    // Three cells of 240 and two gaps of 20 make the row 760 wide.
    const kit::Widget row = kit::Row(parent, 20).Named("options");
    return {Build(row, Option::Sound), Build(row, Option::Music), Build(row, Option::Haptic)};
}

void SettingsIconBtn::Tap() {
    HapticManager::Instance()->PlaySoft();
    Apply(true);
}

void SettingsIconBtn::Control(bool /*isChangeState*/) {
    // The argument is ignored: even Control(true) leaves the save alone.
    Apply(false);
}

void SettingsIconBtn::Apply(bool isChangeState) {
    switch (_option) {
        case Option::Sound: return Sound(isChangeState);
        case Option::Music: return Music(isChangeState);
        case Option::Haptic: return Haptic(isChangeState);
    }
}

void SettingsIconBtn::Sound(bool isChangeState) {
    // Show hands back the state it has drawn, so the picture and the manager cannot differ here.
    AudioManager::Instance()->soundActive = Show(IsOn(PlayerData::SoundState, isChangeState));
}

void SettingsIconBtn::Music(bool isChangeState) {
    const bool isOn = Show(IsOn(PlayerData::MusicState, isChangeState));
    // Merely looking at the option must not start the track again.
    if (isOn != AudioManager::Instance()->musicActive) AudioManager::Instance()->SetMusicActive(isOn);
}

void SettingsIconBtn::Haptic(bool isChangeState) {
    HapticManager::Instance()->hapticState = Show(IsOn(PlayerData::HapticState, isChangeState));
}

bool SettingsIconBtn::Show(bool isOn) {
    redLine->SetActive(!isOn);
    kit::Recolor(node, isOn ? kit::Go : kit::Disabled);
    return isOn;
}

}  // namespace vintral

#include "game/devtools/footage/CreativeRopeSettings.h"

#include <cmath>

#include "engine/store/Store.h"
#include "game/devtools/sets/CoreOptionSets.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

enum Index { Speed, StretchShearFactor, StretchShearIterations, BendTwistFactor, BendTwistIterations, ControlCount };

struct Row {
    std::string_view key;
    float lo, hi;
    /// A whole number of steps: lo + s (hi - lo), cut to an integer.
    bool isWhole;
    float usual;
    std::string_view label;
};

constexpr Row Rows[] = {
    {"ropespeedd", 0.01f, 0.05f, false, NAN, "Rope Speed: {:.3f}"},
    {"StretchShearFactor", 0.1f, 2.0f, false, 1.4f, "StretchShearFactor: {:.2f}"},
    {"StretchSheariterations", 1, 40, true, 8, "StretchShearIterations: {:.2f}"},
    {"BendTwistFactor", 0.1f, 2.0f, false, 1, "BendTwistFactor: {:.2f}"},
    {"BendTwistiterations", 1, 10, true, 8, "BendTwistIterations: {:.2f}"},
};

/// Where an unset speed starts: 0.04.
constexpr float UnsetSpeedPosition = 0.75f;
constexpr std::string_view KnotCountKey = "RequiredKnotCount";
constexpr int UsualKnotCount = 60;
/// A bobbin's knots come in rows of this many.
constexpr int KnotStep = 20;

float StoredValue(const Row& row) {
    if (row.isWhole) return static_cast<float>(Prefs::GetInt(row.key, static_cast<int>(row.usual)));
    return Prefs::GetFloat(row.key, row.usual);
}

}  // namespace

void CreativeRopeSettings::OnStart() {
    bestModeToggle->onChanged.Subscribe(this, &CreativeRopeSettings::BestModeChange);
    increaseKnotCountBtn->onClick.Subscribe(this, &CreativeRopeSettings::IncreaseKnotCount);
    decreaseKnotCountBtn->onClick.Subscribe(this, &CreativeRopeSettings::DecreaseKnotCount);
    resetBtn->onClick.Subscribe(this, &CreativeRopeSettings::Reset);
    restartLevelBtn->onClick.Subscribe(this, &CreativeRopeSettings::RestartLevel);
    StartControl();
}

void CreativeRopeSettings::StartControl() {
    StartControls(0, ControlCount);
    bestModeToggle->SetOnSilently(Prefs::GetInt("BestModee") == 1);
    ShowKnotCount();
}

void CreativeRopeSettings::StartControls(int first, int last) {
    for (int index = first; index < last; ++index) {
        const Row& row = Rows[index];
        const float stored = StoredValue(row);
        const float position =
            std::isnan(stored) ? UnsetSpeedPosition : CreativeControl::PositionOf(stored, row.lo, row.hi);
        const CameraControl& control = cameraControls.at(index);
        control.Start(position, this, [index, &row, text = control.text](float at) {
            float value = CreativeControl::ValueAt(at, row.lo, row.hi);
            if (row.isWhole) {
                value = std::trunc(value);
                Prefs::SetInt(row.key, static_cast<int>(value));
            } else {
                Prefs::SetFloat(row.key, value);
            }
            if (index == Speed) LocalRemoteManager::Instance()->obiRopeSpeed = value;
            text->SetText(fmt::format(fmt::runtime(row.label), value));
            FlushCreativeValue();
        });
    }
}

void CreativeRopeSettings::BestModeChange(bool isOn) {
    Prefs::SetInt("BestModee", isOn ? 1 : 0);
}

void CreativeRopeSettings::ShowKnotCount() {
    knotCountText->SetText(std::to_string(engine::Store::GetInt(KnotCountKey, UsualKnotCount) / KnotStep));
}

void CreativeRopeSettings::IncreaseKnotCount() {
    engine::Store::SetInt(KnotCountKey, engine::Store::GetInt(KnotCountKey, UsualKnotCount) + KnotStep);
    ShowKnotCount();
}

void CreativeRopeSettings::DecreaseKnotCount() {
    engine::Store::SetInt(KnotCountKey,
                          std::max(engine::Store::GetInt(KnotCountKey, UsualKnotCount) - KnotStep, KnotStep));
    ShowKnotCount();
}

void CreativeRopeSettings::RestartLevel() {
    Reload();
}

void CreativeRopeSettings::Reset() {
    Prefs::SetInt("BestModee", 0);
    Prefs::SetFloat("ropespeedd", NAN);
    Prefs::SetInt("StretchSheariterations", 8);
    Prefs::SetInt("BendTwistiterations", 8);
    Prefs::SetFloat("BendTwistFactor", 1);
    Prefs::SetFloat("StretchShearFactor", 1.4f);
    engine::Store::SetInt(KnotCountKey, UsualKnotCount);
    StartControl();
    StartControls(Speed, Speed + 1);
}

}  // namespace vintral

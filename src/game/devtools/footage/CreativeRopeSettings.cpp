/*
 * Runs the rope panel on stored values: each slider is described by a row of a table, and starting
 * the panel reads every value back from storage and places the controls by it. The table, the
 * Index enum and the list of controls share one order, so a new slider needs an entry in all of
 * them. The best mode and the knot count are stored apart from the table. Starting can be repeated
 * at will, which is how a reset brings the controls in line with what it has just written.
 */
#include "game/devtools/footage/CreativeRopeSettings.h"

#include <cmath>

#include "engine/store/Store.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/debug/DebugOptions.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

enum Index { Speed, StretchShearFactor, StretchShearIterations, BendTwistFactor, BendTwistIterations, ControlCount };

struct Row {
    CreativeSetting setting;
    /// Where the panel's reset puts it, and what an unset value reads as.
    float usual;
};

constexpr Row Rows[] = {
    {{"ropespeedd", 0.01f, 0.05f, "Rope Speed: {:.3f}"}, NAN},
    {{"StretchShearFactor", 0.1f, 2.0f, "StretchShearFactor: {:.2f}"}, 1.4f},
    {{"StretchSheariterations", 1, 40, "StretchShearIterations: {:.2f}", true}, 8},
    {{"BendTwistFactor", 0.1f, 2.0f, "BendTwistFactor: {:.2f}"}, 1},
    {{"BendTwistiterations", 1, 10, "BendTwistIterations: {:.2f}", true}, 8},
};

/// Where an unset speed starts: 0.04.
constexpr float UnsetSpeedPosition = 0.75f;
constexpr std::string_view KnotCountKey = "RequiredKnotCount";
constexpr int UsualKnotCount = 60;
/// A bobbin's knots come in rows of this many.
constexpr int KnotStep = 20;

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

// Covers first up to but not including last: (0, ControlCount) is all sliders, (Speed, Speed + 1)
// the speed alone.
void CreativeRopeSettings::StartControls(int first, int last) {
    for (int index = first; index < last; ++index) {
        const Row& row = Rows[index];
        const float stored = row.setting.Stored(row.usual);
        // NaN is the speed's mark for "not set", since its row has no usual value. The slider then
        // starts at 0.75 of its range: 0.01 + 0.75 * 0.04 = 0.04.
        const float position = std::isnan(stored) ? UnsetSpeedPosition : row.setting.PositionOf(stored);
        cameraControls.at(index).Start(position, row.setting, this, [index](float value) {
            if (index == Speed) LocalRemoteManager::Instance()->obiRopeSpeed = value;
        });
    }
}

void CreativeRopeSettings::BestModeChange(bool isOn) {
    Prefs::SetInt("BestModee", isOn ? 1 : 0);
}

// The store keeps knots but the panel shows rows: 60 knots read as 3.
void CreativeRopeSettings::ShowKnotCount() {
    knotCountText->SetText(std::to_string(engine::Store::GetInt(KnotCountKey, UsualKnotCount) / KnotStep));
}

void CreativeRopeSettings::IncreaseKnotCount() {
    engine::Store::SetInt(KnotCountKey, engine::Store::GetInt(KnotCountKey, UsualKnotCount) + KnotStep);
    ShowKnotCount();
}

// Stops at one full row, so from 60 the presses give 40, 20 and then 20 again, shown as 2, 1 and
// 1.
void CreativeRopeSettings::DecreaseKnotCount() {
    engine::Store::SetInt(KnotCountKey,
                          std::max(engine::Store::GetInt(KnotCountKey, UsualKnotCount) - KnotStep, KnotStep));
    ShowKnotCount();
}

void CreativeRopeSettings::RestartLevel() {
    Reload();
}

// Everything is written first, because StartControl reads the controls' positions back from
// storage.
void CreativeRopeSettings::Reset() {
    Prefs::SetInt("BestModee", 0);
    for (const Row& row : Rows) row.setting.Store(row.usual);
    engine::Store::SetInt(KnotCountKey, UsualKnotCount);
    StartControl();
    StartControls(Speed, Speed + 1);
}

}  // namespace vintral

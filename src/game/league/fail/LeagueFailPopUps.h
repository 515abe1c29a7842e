#pragma once

#include <memory>

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class AreYouSurePopUp;
class LeagueFirstTryAnimationLooper;
class LeagueMultiplierBarLooper;
class LeagueVisualConfigSO;

/// With unlimited lives, giving up a level in All Stars while the multiplier stands above its first step asks first.
class LeagueInGameFailPopUp final : public PopUpBase {
public:
    static Ref<LeagueInGameFailPopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    void SetRetryTxt(bool isRetry);
    /// Leaves or retries the level without a life, which costs the multiplier.
    void LeagueContinueBtnPressed();
    /// Stays in the level.
    void ExtBtnPressed() { Close(); }

    Ref<AreYouSurePopUp> areYouSurePopUp;
    Ref<Node> leaguePanel;
    Ref<ui::Text> leagueContinueBtnText;
    Ref<LeagueMultiplierBarLooper> leagueMultiplierBarLooper;
};

/// With unlimited lives, giving up a level of a normal tournament at its first try asks first: the try's double tokens
/// would go with it.
class LeagueFirstTryInGameFailPopUp final : public PopUpBase {
public:
    static Ref<LeagueFirstTryInGameFailPopUp> Build(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes);

    void Open() override;
    void Close() override;
    void SetRetryTxt(bool isRetry);
    void LeagueFirstTryContinueBtnPressed();
    void ExtBtnPressed() { Close(); }

    Ref<AreYouSurePopUp> areYouSurePopUp;
    Ref<Node> leagueFirstTryPanel;
    Ref<ui::Text> leagueFirstTryContinueBtnText;
    Ref<LeagueFirstTryAnimationLooper> leagueFirstTryAnimationLooper;
};

}  // namespace vintral

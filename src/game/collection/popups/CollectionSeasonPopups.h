#pragma once

#include <optional>

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Text.h"
#include "game/popups/framework/PopUpBase.h"

namespace vintral::CollectionSystem {

/// News of the season: its name, a picture and one sentence.
class CollectionSeasonPopup : public PopUpBase {
public:
    /// Without a picture or a lettering, it keeps the one that it has.
    void Show(const std::string& collectionName, Sprite backgroundSprite, std::optional<TextStyle> textMaterial,
              Action onClosed);
    void OnContinueButtonClicked();
    /// Adds the popup's nodes under its own.
    void BuildContent();

protected:
    /// `news` follows the collection's name.
    explicit CollectionSeasonPopup(std::string news) : _news(std::move(news)) {}

private:
    Ref<ui::Text> titleText;
    Ref<ui::Text> descriptionText;
    Ref<ui::Image> backgroundImage;
    std::string _news;
    Action _onClosed;
};

class CollectionStartedPopup final : public CollectionSeasonPopup {
public:
    CollectionStartedPopup()
        : CollectionSeasonPopup(" has started! Collect cards and complete sets for amazing rewards.") {}
};

class CollectionRoundCompletionPopup final : public CollectionSeasonPopup {
public:
    CollectionRoundCompletionPopup()
        : CollectionSeasonPopup(" has started! Collect cards and complete sets for even better rewards!") {}
};

class CollectionEndedPopup final : public CollectionSeasonPopup {
public:
    CollectionEndedPopup() : CollectionSeasonPopup(" has ended! New collection will start soon!") {}
};

}  // namespace vintral::CollectionSystem

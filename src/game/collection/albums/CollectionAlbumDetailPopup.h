/*
 * Declares the album page, whose public Open overloads all lead to one that takes an optional
 * model, while the private handlers react to its buttons, card taps and data changes.
 */
#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

class CollectionAlbumDetailCardWidget;
class CollectionCardDetailPopup;

/// One album's page of cards. Leaving a page marks its cards as seen.
class CollectionAlbumDetailPopup final : public Component {
public:
    static Ref<CollectionAlbumDetailPopup> Build(Node& parent);

    void Open(const std::string& albumId);
    /// By the 1-based page, which wraps round.
    void Open(int index);
    // An empty model logs an error and hides the page.
    void Open(const std::optional<AlbumDetailPopupModel>& model);

private:
    void OnEnable() override;
    void OnDisable() override;
    // Refills the widgets without changing whether the page is shown.
    void RebuildView(const AlbumDetailPopupModel& model);
    void OnPlayerDataChanged();
    void OnCardClicked(Ref<Node> cardObject);
    void PreviousButtonClicked() { TurnPage(-1); }
    void NextButtonClicked() { TurnPage(1); }
    void CloseButtonClicked();
    void TurnPage(int step);
    void MarkSeen() const;

    // Slots in card order; their number is fixed by Build.
    std::vector<Ref<CollectionAlbumDetailCardWidget>> widgets;
    Ref<ui::Text> nameText;
    Ref<ui::Text> progressText;
    Ref<ui::Text> pageNumberText;
    Ref<ui::Slider> progressSlider;
    Ref<Node> progressObject;
    Ref<Node> completedObject;
    Ref<ui::Image> popupImage;
    Ref<ui::Image> artworkImage;
    Ref<Node> ribbon;
    Ref<Node> rewardTarget;
    Ref<CollectionCardDetailPopup> cardDetailPopup;
    // The page last shown. Its index is the base for TurnPage, and its id serves MarkSeen and
    // OnPlayerDataChanged.
    AlbumDetailPopupModel _model;
};

}  // namespace vintral::CollectionSystem

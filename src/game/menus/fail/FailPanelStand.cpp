/*
 * Lends a live event's panel a place in a host popup and gives the place back afterwards. Take
 * records what it hides and Leave restores just that, so each Take should be matched by a Leave
 * before the next one overwrites the records.
 */
#include "game/menus/fail/FailPanelStand.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/menus/fail/AreYouSurePopUp.h"

namespace vintral {
namespace {

/// The first active child of that name.
Ref<Node> Part(Node& host, std::string_view name, bool activeOnly) {
    for (Node* child : host.Children()) {
        if (child->name == name && (!activeOnly || child->IsActive())) return child;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> FailPanelStand::Take(Node& host, Node& panel, std::function<void()> next) {
    _next = std::move(next);
    _hostPopup = nullptr;
    _hostPanels = nullptr;
    std::optional<std::string> leaveCaption;
    if (host.Get<AreYouSurePopUp>()) {
        _hostPopup = host;
        _hostPanels = Part(host, "panels", false);
        if (_hostPanels) _hostPanels->SetActive(false);
        // This panel may not be the one that was showing, but SetRetryTxt writes the same caption
        // to all three.
        const Ref<ui::Text> leave = kit::Widget(host)["areYouSurePanel"]["continueButton"];
        leaveCaption = leave ? leave->GetText() : std::string("Go Home");
    }
    panel.SetParent(&host, false);
    panel.SetAsLastSibling();
    ui::RectOf(panel).SetAnchored({0, 0});
    panel.SetActive(true);
    // The out-of-space popup's rescue cards belong with its offer and its life panel; they would stand over the
    // warning.
    _hostCards = Part(host, "rescueCards", true);
    // Only active cards were looked for, so Leave does not bring up cards that were hidden before.
    if (_hostCards) _hostCards->SetActive(false);
    return leaveCaption;
}

void FailPanelStand::Leave(Node& panel, bool goOn) {
    panel.SetActive(false);
    if (const Ref<Node> panels = std::exchange(_hostPanels, nullptr)) panels->SetActive(true);
    if (const Ref<Node> cards = std::exchange(_hostCards, nullptr)) cards->SetActive(true);
    // Every record is emptied before `next` runs, so a new Take made from inside it keeps its own
    // records.
    const std::function<void()> next = std::exchange(_next, {});
    const Ref<Node> popup = std::exchange(_hostPopup, nullptr);
    if (goOn) {
        if (next) next();
    } else if (popup) {
        if (const Ref<AreYouSurePopUp> host = popup->Get<AreYouSurePopUp>()) host->Close();
    }
}

}  // namespace vintral

/*
 * Builds the confirmation sheet and ties it to the local store both ways: the buttons send the
 * player's answer to the store, and the store's events open and close the sheet. A button does not
 * close the sheet itself.
 */
#include "game/economy/purchasing/PurchaseSheet.h"
#include "game/kit/Kit.h"
#include "services/appstore/LocalAppStore.h"

namespace vintral {

Ref<PurchaseSheet> PurchaseSheet::Build(Node& parent, appstore::LocalAppStore& store) {
    using Answer = appstore::LocalAppStore::Answer;
    constexpr float InnerWidth = 920;

    return Assemble<PurchaseSheet>(parent, "PurchaseSheet", [&](PurchaseSheet& self, Node& root) {
        kit::LiftTo(kit::Layer::Toasts, root);
        // Open and Close switch this group's interactable flag, which covers both buttons.
        const kit::Widget cover = kit::Group(root, "cover").Blocking().Into(self.canvasGroup);
        const kit::Widget sheet = kit::Panel(cover, {1100, 1080}, kit::Neutral).Pivot(ui::Bottom).At(ui::Bottom);
        sheet.Into(self.sheet);
        kit::Ribbon(sheet, "Confirm Purchase", kit::Neutral, {720, 150}).At(ui::Top, {0, -8});

        const kit::Widget item = kit::Well(sheet, {InnerWidth, 260}).At(ui::Top, {0, -270});
        kit::Icon(item, "icon", 200).At(ui::Left, {135, 0});
        // Both texts start empty, as Open writes them for each product.
        self.titleText = kit::Label(item, "", 68).Size({620, 90}).Align(ui::Left).At(ui::Left, {270, 46});
        self.priceText = kit::Label(item, "", 62).Size({620, 80}).Align(ui::Left).At(ui::Left, {270, -48});
        kit::Label(sheet, "This is a pretend store.\nNo money is charged.").At(ui::Top, {0, -520});

        // Two buttons of 440 and the gap of 40 fill the inner width of 920.
        const kit::Widget buttons = kit::Row(sheet, 40).At(ui::Top, {0, -750});
        // The handlers hold the store by reference, so it has to live as long as they can be
        // clicked.
        kit::Button(buttons, "cancelButton", "Cancel", kit::Danger, {440, 170}).OnClick(store, [&store] {
            store.Reply(Answer::Cancel);
        });
        kit::Button(buttons, "confirmButton", "Confirm", kit::Go, {440, 170}).OnClick(store, [&store] {
            store.Reply(Answer::Confirm);
        });

        store.OnSheetOpened.Subscribe(&self, &PurchaseSheet::Open);
        store.OnSheetClosed.Subscribe(&self, &PurchaseSheet::Close);
        // Hidden last, once the sheet is subscribed and can be opened by the store.
        root.SetActive(false);
    });
}

}  // namespace vintral

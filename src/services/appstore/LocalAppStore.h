#pragma once

#include <vector>

#include "engine/core/Static.h"
#include "services/appstore/IAppStore.h"

namespace appstore {

/// A store that charges nothing. It sells what assets/config/store_products.json and the features' files in
/// assets/config/store_products/ list, once the player has confirmed it on a sheet that the game draws.
class LocalAppStore final : public IAppStore {
public:
    enum class Answer { None, Confirm, Cancel };

    /// For tests: what the player answers on every sheet from now on.
    static inline engine::Static<Answer> automaticAnswer{Answer::None};

    engine::Event<Product> OnSheetOpened;
    engine::Event<> OnSheetClosed;

    void Initialize() override;
    const Product* Find(std::string_view productId) const override;
    void Purchase(const std::string& productId) override;
    void Finish(const Receipt& receipt) override;

    /// The player's answer on the sheet. Only the first counts.
    void Reply(Answer answer);
    /// Reports a purchase that nobody is waiting for, as a store does when a slow payment clears.
    void Deliver(const std::string& productId);

private:
    engine::Routine Connect();
    engine::Routine Sell(std::string productId);

    std::vector<Product> _products;
    Answer _answer = Answer::None;
};

}  // namespace appstore

#pragma once

#include "engine/core/Static.h"
#include "services/mediation/sdk/IMediationSdk.h"

namespace mediation {

/// A mediation that asks no network. Its adverts are placeholders that the game draws.
class LocalMediationSdk final : public IMediationSdk {
public:
    static constexpr std::string_view PriceFloorKey = "tX0In";

    /// How the pretend networks answer.
    struct Supply {
        bool fills = true;
        bool displays = true;
        double revenue = 0.01;
        float latencySeconds = 0.2f;
    };

    enum class Viewing { None, Watched, ClosedEarly };

    /// For tests.
    struct Script {
        std::map<AdFormat, Supply> formats;
        /// These hold over the format's.
        std::map<std::string, Supply> units;
        /// What the player does with every advert, a moment after it opens.
        Viewing viewing = Viewing::None;
    };
    static inline engine::Static<Script> script;

    struct UnitState {
        std::map<std::string, std::string> extraParameters, localExtraParameters;
        std::optional<AdInfo> advert;
        bool isLoading = false;

        std::optional<BannerPosition> bannerPosition;
        bool isBannerShown = false;
        bool isBannerPaidFor = false;
        bool isBannerExpanded = false;
        std::string placement;
        std::optional<engine::Color> background;
    };

    std::string_view PlatformName() const override { return "local_mediation"; }
    void Initialize() override;
    void ShowMediationDebugger() override;

    void SetExtraParameter(Unit unit, const std::string& key, std::string value) override;
    void SetLocalExtraParameter(Unit unit, const std::string& key, std::string value) override;

    void Load(AdFormat format, Unit unit) override;
    bool IsReady(Unit unit) const override;
    void Show(AdFormat format, Unit unit) override;

    void CreateBanner(Unit unit, BannerPosition position) override;
    void SetBannerPlacement(Unit unit, std::string placement) override;
    void SetBannerBackgroundColor(Unit unit, engine::Color color) override;
    void ShowBanner(Unit unit) override;
    void HideBanner(Unit unit) override;
    void DestroyBanner(Unit unit) override;
    float GetAdaptiveBannerHeight() const override;

    const UnitState& State(Unit unit) { return _units[unit]; }
    /// Whether any unit of the format could be shown now.
    bool HasReady(AdFormat format) const;

    // What the player does with the full-screen advert.
    void Click() { _isClicked = true; }
    void Close(Viewing viewing) { _viewing = viewing; }

    /// The banner that is loaded and shown, or null.
    const UnitState* VisibleBanner() const;
    /// The player's tap: a click that expands it, or one that collapses it again.
    void TapBanner();

    engine::Event<AdFormat> OnAdvertOpened;
    engine::Event<> OnAdvertClosed;

private:
    static Supply SupplyOf(AdFormat format, Unit unit);

    engine::Routine Connect();
    engine::Routine Fetch(AdFormat format, std::string unit);
    std::optional<ErrorInfo> LoadError(Unit unit, const Supply& supply);
    engine::Routine Refuse(AdFormat format, ErrorInfo error, AdInfo advert);
    engine::Routine Present(AdFormat format, AdInfo advert);
    engine::Routine WaitForViewer(AdFormat format, AdInfo advert);
    engine::Routine Pay(AdFormat format, AdInfo advert);
    void PayForBannerOnce(UnitState& state);
    engine::Routine ReportBannerTap(AdInfo advert, bool isExpanded);

    std::map<std::string, UnitState> _units;
    int _creativeCount = 0;
    bool _isPresenting = false;
    bool _isClicked = false;
    Viewing _viewing = Viewing::None;
};

}  // namespace mediation

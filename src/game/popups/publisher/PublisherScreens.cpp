/*
 * Builds the support, privacy and web page popups and ties them to the publisher SDK's requests.
 * Each Build lays out its widgets, calls Wire and then subscribes to its request event, so a
 * request finds a finished popup. The requests end in OpenOnTop, which opens the popup over a
 * black screen. The privacy toggles read from and write to the SDK's compliance manager, and the
 * web page popup keeps the full address but shows just its site.
 */
#include "game/popups/publisher/PublisherScreens.h"

#include "game/kit/Kit.h"
#include "game/popups/framework/PopUpManager.h"
#include "services/device/AppInfo.h"
#include "services/device/Links.h"
#include "services/publisher/Consent.h"
#include "services/publisher/Olvend.h"

namespace vintral {
namespace {

using OlvendSDK::Olvend;
using OlvendSDK::OlvendComplianceManager;

struct Question {
    const char* asked;
    const char* answer;
};

constexpr Question Questions[] = {
    {"How do I play?",
     "Tap a bobbin to send it to a slot. It unravels the front rows of its color. Clear every fabric to win."},
    {"Why won't a bobbin move?", "It needs a free path to the top of the tray. Bobbins that can move have an outline."},
    {"Why did I run out of space?",
     "Every slot held a bobbin whose color was not at the front of a fabric. Look ahead before you tap."},
    {"How do I get more lives?", "They come back one by one as time passes. You can also refill them with coins."},
    {"How do I earn coins?",
     "Every level that you win pays coins, and a video after a win can double them. There are more in the shop."},
    {"Is my progress saved?", "Yes, on this device, as you play. Leaving a level that you have started costs a life."},
};

// A repeated request while the popup is open does nothing here, so it is not opened a second time.
void OpenOnTop(PopUpBase& popup) {
    if (!popup.IsOpen()) PopUpManager::Instance()->OpenWithBlackScreen(popup);
}

// The sizes are fixed and do not follow the text: a question of 68, a gap of 6 and an answer of
// 170 take 244 of the well's 290. A longer answer needs a larger box and well.
void AddQuestion(NodeArg list, const Question& question) {
    constexpr float TextWidth = 730;
    const kit::Widget entry = kit::Column(kit::Well(list, {kit::PopupInnerWidth, 290}), 6);
    kit::Label(entry, question.asked, 52).Colored(kit::Frame).Size({TextWidth, 68}).Align(ui::Left);
    kit::Label(entry, question.answer, kit::CaptionSize).Size({TextWidth, 170}).Align(ui::TopLeft);
}

// Returns the toggle with no state set and nothing subscribed; the caller keeps it and does both.
Ref<ui::Toggle> AddChoice(NodeArg popup, std::string name, std::string title, std::string explanation) {
    constexpr float TextWidth = 500;
    const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 250});
    kit::Label(well, std::move(title), 52).Size({TextWidth, 68}).Align(ui::Left).At(ui::Left, {40, 62});
    kit::Label(well, std::move(explanation), 40).Size({TextWidth, 120}).Align(ui::Left).At(ui::Left, {40, -36});
    return kit::Toggle(well, std::move(name)).At(ui::Right, {-145, 0});
}

/// The rest of an address may hold a token, which is not for the screen.
std::string SiteOf(std::string_view url) {
    // The scheme goes first, because its own slashes would otherwise be where the next step cuts.
    // An address with no scheme is taken as it is.
    if (const size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
    // The cut comes before the search for '@', so that one in a path or query is not mistaken for
    // the end of a user name.
    url = url.substr(0, url.find_first_of("/\\?#"));
    return std::string(url.substr(url.rfind('@') + 1));
}

}  // namespace

Ref<SupportPopUp> SupportPopUp::Build(Node& parent) {
    return Assemble<SupportPopUp>(parent, "SupportPopUp", [](SupportPopUp& self, Node& root) {
        const kit::Popup popup(root, "Support", {.ribbon = kit::Neutral});
        popup.Exit().OnClick(self, &SupportPopUp::Close);
        // Four answers and the fifth question show, cut above its answer, so that no line of text is sliced.
        const kit::Widget list = kit::ScrollColumn(kit::Box(popup, {kit::PopupInnerWidth, 1376}), {}, 24);
        // An entry of 290 and its gap of 24 take 314, so four fill 1256 of the 1376 and leave 120
        // for the fifth. A change to either size moves the cut.
        for (const Question& question : Questions) AddQuestion(list, question);
        kit::Label(popup, fmt::format("Version {}", device::AppInfo::Version()), kit::SmallestSize)
            .Colored(kit::FadedInk)
            .At(ui::Bottom, {0, 90});
        self.Wire(popup);
        Olvend::OnSupportRequested.Subscribe(&self, [&self] { OpenOnTop(self); });
    });
}

Ref<PrivacyPopUp> PrivacyPopUp::Build(Node& parent) {
    return Assemble<PrivacyPopUp>(parent, "PrivacyPopUp", [](PrivacyPopUp& self, Node& root) {
        const kit::Popup popup(root, "Privacy", {.ribbon = kit::Neutral});
        popup.Spacing(32);
        popup.Exit().OnClick(self, &PrivacyPopUp::Close);
        self.personalisedAdsToggle =
            AddChoice(popup, "personalisedAdsToggle", "Personalized ads", "Choose ads by what you seem to like.");
        self.dataSharingToggle =
            AddChoice(popup, "dataSharingToggle", "Data sharing", "Share how you play with advertising partners.");
        kit::Label(popup, "You can change these at any time.", kit::CaptionSize).Colored(kit::FadedInk);
        self.Wire(popup);

        // A change is passed on as it happens; there is no confirm step, and closing the popup
        // does not undo it.
        self.personalisedAdsToggle->onChanged.Subscribe(
            &self, [](bool isOn) { OlvendComplianceManager::GetInstance().SetGdprAccepted(isOn); });
        self.dataSharingToggle->onChanged.Subscribe(
            &self, [](bool isOn) { OlvendComplianceManager::GetInstance().SetCcpaAccepted(isOn); });
        Olvend::OnPrivacySettingsRequested.Subscribe(&self, [&self] { OpenOnTop(self); });
    });
}

// Reads the consent at each opening, before the popup shows, since it may have changed elsewhere
// after the build.
void PrivacyPopUp::Open() {
    const OlvendComplianceManager& consent = OlvendComplianceManager::GetInstance();
    personalisedAdsToggle->SetOnSilently(consent.IsGdprAccepted());
    dataSharingToggle->SetOnSilently(consent.IsCcpaAccepted());
    PopUpBase::Open();
}

Ref<WebViewPopUp> WebViewPopUp::Build(Node& parent) {
    return Assemble<WebViewPopUp>(parent, "WebViewPopUp", [](WebViewPopUp& self, Node& root) {
        const kit::Popup popup(root, "Web Page", {.ribbon = kit::Neutral});
        popup.Exit().OnClick(self, &WebViewPopUp::Close);
        kit::Icon(popup, "🌐", 220);
        kit::Label(popup, "This page opens in your browser.");
        self.siteText = kit::Label(kit::Well(popup, {kit::PopupInnerWidth, 120}));
        // The site comes from outside the game, so it must show as plain characters and not be
        // read as formatting.
        self.siteText->SetMarkup(false);
        kit::Button(popup, "openButton", "Open").OnClick(self, &WebViewPopUp::OpenInBrowser);
        self.Wire(popup);
        Olvend::OnWebViewRequested.Subscribe(&self, &WebViewPopUp::Show);
    });
}

// The address and text are replaced before the open check, so a request that arrives while the
// popup is up still changes the page it offers.
void WebViewPopUp::Show(const std::string& url) {
    _url = url;
    siteText->SetText(SiteOf(url));
    OpenOnTop(*this);
}

void WebViewPopUp::OpenInBrowser() {
    // Opens the full address, with the path and query that the popup left out.
    device::Links::Open(_url);
    Close();
}

}  // namespace vintral

#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

// The screens that the publisher's SDK asks the game to draw. Each opens over whatever is showing.

namespace vintral {

/// Answers to the questions that players ask most.
class SupportPopUp final : public PopUpBase {
public:
    static Ref<SupportPopUp> Build(Node& parent);
};

/// The player's privacy choices.
class PrivacyPopUp final : public PopUpBase {
public:
    static Ref<PrivacyPopUp> Build(Node& parent);
    void Open() override;

private:
    Ref<ui::Toggle> personalisedAdsToggle;
    Ref<ui::Toggle> dataSharingToggle;
};

/// The game cannot show a web page itself, so it says whose page it is and offers the browser.
class WebViewPopUp final : public PopUpBase {
public:
    static Ref<WebViewPopUp> Build(Node& parent);

private:
    void Show(const std::string& url);
    void OpenInBrowser();

    Ref<ui::Text> siteText;
    std::string _url;
};

}  // namespace vintral

/*
 * Builds the logo screen and dresses it whenever it is enabled. Build creates the canvas, the logo
 * image and the two text lines, and keeps references to them for OnEnable. OnEnable first shows or
 * hides the canvas, depending on whether the logo sprite exists, then reads the branding settings
 * and applies them to the camera, the logo's position and the text lines.
 */
#include "services/publisher/OlvendStudioLogoHelper.h"

#include "engine/core/Paths.h"
#include "engine/json/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assemble.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/publisher/OlvendLog.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr std::string_view Tag = "OlvendStudioLogoHelper";
constexpr std::string_view LogoSprite = "OlvendResources/StudioLogo";
constexpr std::string_view SettingsFile = "config/OlvendResources/LogoEditorSettings.json";
constexpr float BrandedLogoY = -60;

struct LogoEditorSettingsModel {
    // The defaults give the branded look, which is therefore also what a missing or broken
    // settings file leads to.
    bool isBrevandLogoEnabled = true;
    Color backgroundColor = OlvendBrandingDefaults::BrevandBackgroundColor;
    JSON_MEMBERS(isBrevandLogoEnabled, backgroundColor)
};

// Never fails: a missing file becomes an empty text, and a parse error is logged and swallowed.
// Both end in the default settings.
LogoEditorSettingsModel ReadSettings() {
    try {
        const std::string text = Paths::ReadFile(Paths::Asset(SettingsFile)).value_or("");
        if (const auto settings = FromJson<LogoEditorSettingsModel>(text)) return *settings;
        OlvendLog::Log(Tag, "LogoEditorSettings is missing; using the defaults.");
    } catch (const JsonError& error) {
        OlvendLog::LogError(Tag, fmt::format("Failed to parse LogoEditorSettings: {}", error.what()));
    }
    return {};
}

Node& AddLine(Node& parent, const std::string& words, float size, float y, Color color) {
    Node& line = parent.AddChild(words);
    // The box is half as tall again as the letters: size 150 gets a height of 225.
    ui::RectOf(line).SetSize({1000, size * 1.5f}).SetAnchoredY(y);
    line.Add<ui::Text>(words, size).color = color;
    return line;
}

}  // namespace

Ref<OlvendStudioLogoHelper> OlvendStudioLogoHelper::Build(Node& parent) {
    return Assemble<OlvendStudioLogoHelper>(parent, "StudioLogo", [](OlvendStudioLogoHelper& self, Node& root) {
        Node& screen = root.AddChild("canvas");
        self.canvas = screen.Add<ui::Canvas>();
        self.logoImage = screen.AddChild("logoImage").Add<ui::Image>();
        ui::RectOf(self.logoImage).SetSize({520, 520});
        // Both lines go in one list so that ApplyBranding can switch them together.
        self.brevandLogo = {AddLine(screen, "BREVAND", 150, 400, Color::Hex(0xfffaf0)),
                            AddLine(screen, "presents", 64, 280, Color::Hex(0xb9a8f5))};
    });
}

void OlvendStudioLogoHelper::OnEnable() {
    // Both methods below use these references without checking them again.
    if (!canvas || !logoImage) return OlvendLog::LogError(Tag, "Canvas or logoImage reference is missing.");
    ShowLogo();
    ApplyBranding();
}

void OlvendStudioLogoHelper::ShowLogo() {
    const bool hasLogo = Sprite::Exists(LogoSprite);
    // Hiding the canvas does not end the work: OnEnable still calls ApplyBranding, so the camera
    // gets its background even without a logo.
    canvas->node.SetActive(hasLogo);
    if (!hasLogo)
        return OlvendLog::Log(Tag, "StudioLogo not found at Resources/OlvendResources/StudioLogo — hiding canvas.");
    logoImage->sprite = Sprite::Named(LogoSprite);
    OlvendLog::Log(Tag, "StudioLogo loaded. Applying branding from LogoEditorSettings.");
}

void OlvendStudioLogoHelper::ApplyBranding() {
    const LogoEditorSettingsModel settings = ReadSettings();
    const bool isBranded = settings.isBrevandLogoEnabled;
    if (const Ref<Camera> camera = Camera::Main()) {
        // The file's own colour counts only when the branding is off; a branded screen keeps the
        // fixed publisher colour.
        camera->background = isBranded ? OlvendBrandingDefaults::BrevandBackgroundColor : settings.backgroundColor;
    } else {
        OlvendLog::Log(Tag, "The main camera is missing.");
    }
    // Lowers the logo by 60 when the publisher's lines stand above it, and centres it at 0 when
    // they are hidden.
    ui::RectOf(logoImage).SetAnchoredY(isBranded ? BrandedLogoY : 0);
    if (brevandLogo.empty()) OlvendLog::Log(Tag, "brevandLogo list is empty.");
    for (const Ref<Node>& part : brevandLogo) part->SetActive(isBranded);
}

}  // namespace OlvendSDK

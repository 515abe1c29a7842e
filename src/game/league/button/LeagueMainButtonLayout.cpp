/*
 * Assembles the league button's node tree on a kit face and hands its nodes to the controller's
 * fields. The lasting parts (league pictures, rank, multiplier, badge, lock) hang on the face
 * itself. What a win animates sits in a separate "tokens" box, hidden until a flow shows it. The
 * animations find these nodes only through the fields set here, and they compute with their local
 * positions, so parentage matters as much as looks.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/button/LeagueMainButtonController.h"
#include "game/league/view/LeagueThemes.h"

namespace vintral {
namespace {

constexpr const char* TokenPicture = "trophy";
constexpr float TokenSize = 100;
constexpr float SuccessTokenSize = 130;
/// Where the All Stars token shows itself, to the right of the button.
constexpr float SuccessTokenX = 230;
/// The league's rosette, inside the round button's rim.
constexpr float BackSize = 150;

}  // namespace

// The popup types carry their namespace because, inside the class's scope, the bare names mean the
// accessors LeagueUnlockPopup() and LeaguePlayOneLevelPopup().
Ref<LeagueMainButtonController> LeagueMainButtonController::Build(Node& parent, Ref<vintral::LeagueUnlockPopup> unlock,
                                                                  Ref<vintral::LeaguePlayOneLevelPopup> playOneLevel,
                                                                  Ref<LeagueTournamentView> view) {
    const kit::Widget face = BuildFace(parent, "leagueButton", "trophy", "Start!", kit::Reward);
    return AssembleOn<LeagueMainButtonController>(face, [&](LeagueMainButtonController& self, Node&) {
        self.unlockPopup = unlock;
        self.playOneLevelPopup = playOneLevel;
        self.tournamentView = view;
        face.OnClick(self, &LeagueMainButtonController::OnSelfButtonClicked);
        // The league's pictures go under the crown, the caption and the rank.
        const kit::Widget crown = face["icon"];
        self.crownImage = crown;
        const kit::Widget back = kit::Box(face, {BackSize, BackSize}, "leagueBack");
        // Taking the crown's own index moves the crown one place up, so the rosette is drawn
        // directly beneath it.
        back->SetSiblingIndex(crown->SiblingIndex());
        self.backgroundImage = ThemePicture(back);
        const kit::Widget caption = face["caption"];
        self.labelText = caption;
        self.labelImage = ThemePicture(caption);
        self.labelImage->node.SetAsFirstSibling();
        const kit::Widget rank = kit::Plate(face, {84, 56}, kit::Go, 28).At(74, 2).Marker().Hidden();
        self.rankRoot = rank;
        self.rankImage = ThemePicture(rank);
        self.rankText = kit::Label(rank, {}, 40).Size({70, 50});
        const kit::Widget multiplier = kit::Plate(face, {96, 56}, kit::Accent, 28).At(-62, 62).Marker().Hidden();
        self.streakMultiplierLabel = multiplier;
        self.streakMultiplierLabelText = kit::Label(multiplier, "x1", 40).Size({84, 50});
        self.badgeRoot = kit::Badge(face).At(ui::TopRight, {-14, -14}).Into(self.badgeText).Hidden();
        self.noEntryIconRoot = kit::Icon(face, "lock", 70).At(ui::BottomRight, {-10, 50}).Hidden();

        // The tokens of a win fly in the face's own space, from its right, since the button stands at the screen's
        // left edge.
        self.tokenSpawnOffsetX = -240;
        // One node serves as both target and position: the first is punched when tokens land, the
        // second also places the closing burst.
        self.tokenJumpTarget = face["icon"];
        self.tokenJumpPosition = face["icon"];
        // The plain and first-try flows use the icon's local position, unconverted, for nodes in
        // this box. The box must therefore keep the face's origin and scale, or tokens would miss
        // the icon.
        const kit::Widget tokens = kit::Box(face, {}, "tokens").At(0, 0).Blocking(false);
        self.tokenContainer = tokens;
        const kit::Widget token = kit::Icon(tokens, TokenPicture, TokenSize).Named("token").Hidden();
        token->Add<ui::CanvasGroup>();
        self.tokenTemplate = token;
        self.firstTryX2Root = kit::Tag(tokens, "x2", kit::Accent, {96, 56}).Named("firstTryX2").Hidden();
        const kit::Widget success = kit::Icon(tokens, TokenPicture, SuccessTokenSize).Named("levelSuccessToken");
        success.At(SuccessTokenX, 0).Hidden();
        self.levelSuccessTokenRoot = success;
        self.levelSuccessTokenImage = success;
        // A child of the token, so it grows and flies with it; its local position is relative to
        // the token, not to the box.
        const kit::Widget plus = kit::Plate(success, {110, 64}, kit::Go, 32).Named("plus").At(ui::Bottom, {0, -10});
        self.levelSuccessTokenPlusAnchor = plus;
        self.levelSuccessTokenText = kit::Label(plus, "+1", 44).Size({100, 58});
        const kit::Widget multiplierToken =
            kit::Plate(tokens, {96, 56}, kit::Accent, 28).Named("levelSuccessMultiplier");
        // A sibling of the token, at x 230 + 120 = 350, so that it can jump onto the plus by
        // itself. Hiding the token does not hide it; each needs its own call.
        multiplierToken.At(SuccessTokenX + 120, 60).Hidden();
        self.levelSuccessMultiplierRoot = multiplierToken;
        self.levelSuccessMultiplierText = kit::Label(multiplierToken, "x1", 40).Size({84, 50});
        const Sprite sparkle = kit::Picture("sparkle").sprite;
        // Captures by reference, which holds only because it is called within this assembly step
        // and never stored.
        const auto burst = [&](const char* name, int count) {
            // Parked until played: an idle effect would still cost the home screen a draw.
            const kit::Widget box = kit::Box(tokens, {}, name).Hidden();
            return &box->Add<ui::Particles>(ui::ParticleStyle::Burst(sparkle, count));
        };
        // Separate effects let bursts overlap, each at its own place, without one restarting
        // another.
        self.tokenParticle = burst("tokenBurst", 12);
        self.x2Particle = burst("x2Burst", 16);
        self.tokenRootParticle = burst("tokenRootBurst", 12);
        self.textParticle = burst("textBurst", 16);
    });
}

}  // namespace vintral

/*
 * Restarts the playtest with a single scene that builds the chosen gallery page. The words given
 * to Choice must keep the order of Pages, since the choice is the index.
 */
#include "playtest/Command.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace vintral;

const Command showGallery("gallery", [](Playtest& play, Args& args) {
    constexpr std::array Pages{gallery::BuildPopup, gallery::BuildAlbum, gallery::BuildWidgets, gallery::BuildList};
    const auto build = Pages.at(args.Choice({"popup", "album", "widgets", "list"}));
    if (play.IsRunning()) play.Kill();
    play.StartWith([build] {
        Scenes::Register("Gallery", [build](Node&) { build(); });
        Scenes::Load(0);
    });
});

}  // namespace
}  // namespace playtest

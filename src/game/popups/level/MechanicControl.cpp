/*
 * Holds the texts and clip names with which new obstacles are introduced, as constants built into
 * the program. NewMechanicPopUp finds a table entry by the position of the level's id in a remote
 * list, so the order of the entries carries meaning. The entry for rainbow rows stands apart from
 * the table, because a flag and not a level id selects it.
 */
#include "game/popups/level/MechanicControl.h"

namespace vintral {
namespace {

// clang-format off
constexpr MechanicControl mechanicControls[] = {
    {"Wall", "Bobbins must find their way around walls!", "wall"},
    {"Hidden Bobbin", "Clear a path to it to reveal its color!", "hidden_bobbin"},
    {"Hidden Rows", "Unravel the rows in front to reveal their color!", "hidden_rows"},
    {"Pipe", "Clear the cell in front and the next bobbin slides out!", "pipe"},
    {"Stuck Pair", "These two leave together, so keep two slots free!", "stuck_pair"},
    {"Ice", "Once it has a path, every move cracks a layer of ice!", "ice"},
    {"Locked Bobbin", "Collect the matching keys to unlock the bobbin!", "grid_lock"},
    {"Locked Row", "Collect the matching keys to unlock the fabric!", "row_lock"},
    {"Locked Slot", "Collect the matching keys to win the slot back!", "slot_lock"},
    {"Chain", "Collect the keys to open the padlock and break the chain!", "rope_chain"},
    {"Linked Bobbins", "Take every bobbin that is linked to it to set it free!", "linked_chain"},
    {"Chained Bobbin", "Take the bobbins that hold its chains to set it free!", "block_chain"},
    {"Curtain", "Fill as many bobbins as it shows to draw it open!", "cloth"},
    {"Pin", "Take the bobbin inside its coil to pull the pin out!", "pin"},
    {"Wicker Box", "Clear a path to it and its bobbins jump out!", "wicker_box"},
    {"Hatch", "It drops a new bobbin whenever you clear a cell beside it!", "hatch"},
    {"Crate", "Clear a cell beside it to break it open!", "broken_box"},
    {"Zipper Bag", "It opens or closes with every move, so take it while it is open!", "zipper_bag"},
    {"Conveyor", "Make room at the end and the belt carries its bobbins on!", "conveyor"},
    {"Loop", "Its bobbins go one step around with every move!", "loop"},
    {"Compass", "It turns with every move and only frees the bobbin it points at!", "compass"},
    {"Flip Gate", "It flips over to the other side with every move!", "flip_gate"},
    {"Magnets", "Clear the cells between them and they snap away together!", "magnets"},
    {"Slinky", "It walks into the cells that you clear beside it!", "slinky"},
    {"Underground", "Clear the cells on top to raise the bobbins below!", "underground"},
    {"Color Switchers", "These two swap colors with every move!", "color_switchers"},
    {"Jumpy Bobbin", "It jumps into a slot by itself as soon as it has a path!", "hyperactive_bobbin"},
    {"Paintbrush", "It paints its slot, which takes only that color for a while!", "paintbrush"},
    {"Half Bobbins", "Bring both halves together to make a whole bobbin!", "halves"},
    {"Merge Bobbins", "Collect all three to merge them into one bobbin!", "merge"},
    {"Double Bobbin", "Fill the outer bobbin to release the one inside!", "double_bobbin"},
    {"Layered Bobbin", "It keeps its slot until every layer is filled!", "layered_bobbin"},
    {"Garage", "More rows roll out as you unravel the fabric in front!", "garage"},
    {"Layered Fabric", "Unravel the top layer to reach the one beneath!", "layered_fabric"},
    {"Covered Fabric", "The cover hides what comes next, so plan with care!", "covered_fabric"},
};
// clang-format on

constexpr MechanicControl rainbowFabricMechanicControl{
    "Rainbow Rows", "They turn into the color that your bobbins are waiting for!", "rainbow_rows"};

}  // namespace

// The span views static data, so pointers into it, such as those GetMechanicControl returns, stay
// valid for the whole run. An entry inserted in the middle moves the later ones to other levels:
// the third id in the remote list belongs to Hidden Rows, and an entry added before it would give
// that level Hidden Bobbin or the new one instead. The table must not become empty, since
// NewMechanicPopUp takes its front entry for the fake opening. Entries that name no font sizes get
// 88 for the header and 56 for the description.
std::span<const MechanicControl> MechanicControls() {
    return mechanicControls;
}

// Not part of the span, so it needs no id in the remote list and does not disturb the pairing of
// ids and entries. The reference is to static data and may be kept.
const MechanicControl& RainbowFabricMechanicControl() {
    return rainbowFabricMechanicControl;
}

}  // namespace vintral

#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral {

class PopUpVideo;

/// A popup of a level's start that teaches something with a looping clip.
class ClipPopUp : public PopUpBase {
public:
    void Open() override;
    void Close() override;

protected:
    /// For a layout: adds the framed screen to the popup's column.
    void AddScreen(const kit::Widget& popup);

    Ref<PopUpVideo> video;
};

}  // namespace vintral

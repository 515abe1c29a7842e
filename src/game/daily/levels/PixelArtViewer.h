#pragma once

#include <filesystem>
#include <vector>

#include "game/Game.h"

namespace engine {
class Camera;
namespace ui {
class Clip;
class Text;
}  // namespace ui
}  // namespace engine

namespace vintral::DailyPuzzleSystem {

class PixelArtReaderTest;

/// The developer's window on PixelArtReaderTest: the shipped sample pictures, one at a time, laid out as knots and
/// filmed from above, with what the reader made of each.
class PixelArtViewer final : public Component {
public:
    /// The pictures it shows, in the order of their names.
    static std::filesystem::path PicturesFolder();

    /// Opens over the current scene, building the viewer on its first use there.
    static void Show();

    void Open();
    void Close();
    void ShowNextPicture();

private:
    static Ref<PixelArtViewer> Build(Node& parent);
    void BuildStage();
    void ShowPicture();
    void OnDestroy() override;

    Ref<ui::Clip> screen;
    Ref<ui::Text> nameText;
    Ref<ui::Text> figuresText;

    std::vector<std::filesystem::path> _pictures;
    int _index = 0;
    /// The knots and the camera that films them, far below the scene's own things.
    Ref<Node> _stage;
    Ref<Camera> _camera;
    Ref<PixelArtReaderTest> _reader;
};

}  // namespace vintral::DailyPuzzleSystem

/*
 * Steps through the PNG files of the pictures folder and shows each as knots filmed by a camera of
 * its own. Show keeps one viewer in Current and opens it; Open lists the files and builds the
 * stage if there is none. ShowPicture hands the picture to the reader component, takes the figures
 * back from it and fits the camera. The stage is separate from the popup, so Close and OnDestroy
 * deal with it on their own.
 */
#include "game/daily/levels/PixelArtViewer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Text.h"
#include "game/board/fabrics/StitchMesh.h"
#include "game/daily/levels/PixelArtReaderTest.h"
#include "game/kit/Layers.h"
#include "game/kit/Theme.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// So far below the scene's own things that no other camera reaches them.
constexpr Vec3 StagePlace{0, -300, 0};
constexpr float CameraHeight = 10;
constexpr Vec2i ScreenPixels{720, 720};
/// Room round the knots, as a share of the picture.
constexpr float Border = 0.12f;

Ref<PixelArtViewer>& Current() {
    static Ref<PixelArtViewer> viewer;
    return viewer;
}

}  // namespace

std::filesystem::path PixelArtViewer::PicturesFolder() {
    return engine::Paths::Asset("levels/daily/pictures");
}

void PixelArtViewer::Show() {
    Ref<PixelArtViewer>& viewer = Current();
    if (!viewer) viewer = Build(kit::LayerRoot(kit::Layer::Popups));
    viewer->Open();
}

void PixelArtViewer::Open() {
    if (!_stage) BuildStage();
    _pictures.clear();
    std::error_code error;
    // If the folder cannot be opened, the error code makes this an empty range, and the viewer
    // then says that there is no picture.
    for (const auto& entry : std::filesystem::directory_iterator(PicturesFolder(), error)) {
        if (entry.path().extension() == ".png") _pictures.push_back(entry.path());
    }
    // A directory is listed in no promised order, so the sort is what makes the sequence steady.
    std::ranges::sort(_pictures);
    _index = 0;
    _stage->SetActive(true);
    node.SetActive(true);
    ShowPicture();
}

void PixelArtViewer::Close() {
    if (_reader) _reader->ClearSpawned();
    if (_stage) _stage->SetActive(false);
    node.SetActive(false);
}

void PixelArtViewer::ShowNextPicture() {
    if (_pictures.empty()) return;
    // Wraps round: with three pictures, index 2 is followed by 0. The check above keeps the
    // remainder from dividing by zero.
    _index = (_index + 1) % Count(_pictures);
    ShowPicture();
}

void PixelArtViewer::BuildStage() {
    Node& stage = Node::Create("PixelArtStage");
    stage.SetLocalPosition(StagePlace);
    _stage = stage;

    Node& viewer = stage.AddChild("PixelArtReaderTest");
    _reader = viewer.Add<PixelArtReaderTest>();
    Node& knot = viewer.AddChild("knotPrefab");
    knot.Add<MeshRenderer>(StitchMesh(), Material::Matte(colors::White));
    // The template is switched off so that it does not appear among its own copies.
    knot.SetActive(false);
    _reader->knotPrefab = knot;
    _reader->baseKnotMaterial = Material::Matte(colors::White);

    // Straight down on the picture, with its bottom row at the foot of the screen.
    Node& eye = stage.AddChild("camera", {0, CameraHeight, 0});
    eye.SetLocalEuler({90, 0, 0});
    _camera = eye.Add<Camera>();
    _camera->targetSize = ScreenPixels;
    _camera->background = kit::Paper;
    _camera->nearClip = 0.1f;
    // The knots lie CameraHeight below the camera, halfway to this far plane.
    _camera->farClip = CameraHeight * 2;
    screen->camera = _camera;
}

void PixelArtViewer::ShowPicture() {
    // Emptied first, so that with no file to read TestRead3D clears the old knots and leaves no
    // data, which the check below relies on.
    _reader->sourcePixelArt.reset();
    if (!_pictures.empty()) _reader->sourcePixelArt = StraightPixels::Read(_pictures[size_t(_index)]);
    _reader->TestRead3D();

    const std::optional<PixelArtData>& data = _reader->Data();
    if (!data) {
        nameText->SetText("No picture");
        figuresText->SetText(_pictures.empty() ? "None in levels/daily/pictures" : "It cannot be read");
        return;
    }
    nameText->SetText(_pictures[size_t(_index)].stem().string());
    figuresText->SetText(fmt::format("{} x {} pixels, {} colours, {} knots", data->Width, data->Height,
                                     data->Palette.size(), data->GetKnotCount()));
    const float side = float(std::max(data->Width, data->Height)) * _reader->knotSpacing;
    // The longer side decides, so the whole picture fits the square target. For 20 x 10 pixels at
    // a spacing of 0.2 the side is 4 and the size 4 * 0.62 = 2.48.
    _camera->orthographicSize = side * (0.5f + Border);
}

void PixelArtViewer::OnDestroy() {
    if (_stage) _stage->Destroy();
    // Lets the next Show build a new viewer, but leaves the reference alone if it already names
    // another one.
    if (Current().Get() == this) Current() = nullptr;
}

}  // namespace vintral::DailyPuzzleSystem

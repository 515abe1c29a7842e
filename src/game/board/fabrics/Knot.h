#pragma once

#include "game/Game.h"

namespace vintral {

class KnotHandler;
class KnotModel;
class KnotsParent;
class LayeredFabricParent;
class QuestionMark;

/// One stitch of a fabric: its colour, its row, and whether a rope may still claim it.
class Knot final : public Component {
public:
    static Ref<Knot> Build(Node& parent);

    void Init(int knotId, Ref<KnotHandler> knotHandler);
    /// A hidden knot takes the colour without showing it. See KnotModel::SetMaterial for the flag.
    void ChangeIdAndMaterial(int knotId, bool gpuVisibleControl);
    /// Also appends the knot to the row.
    void SetKnotsParent(Ref<KnotsParent> knotsParent);
    /// The knot has been delivered: it leaves its fabric and the screen.
    void DisableKnot();
    void SetQuestionKnot(Ref<QuestionMark> questionMark);
    void DisableQuestionKnot();
    void ShuffleEffect();
    void RemoveGpu();

    Ref<KnotModel> GetKnotModel() const { return knotModel; }
    int GetKnotId() const { return _knotId; }
    void SetKnotId(int knotId) { _knotId = knotId; }
    bool GetIsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool isAvailable) { _isAvailable = isAvailable; }
    bool GetIsQuestion() const { return _isQuestion; }
    const Ref<KnotsParent>& GetKnotsParent() const { return _knotsParent; }
    void SetLayeredParent(Ref<LayeredFabricParent> label) { _layeredFabricParent = label; }
    void SetNextLayeredParent(Ref<LayeredFabricParent> label) { _nextLayeredFabricParent = label; }

private:
    void ShowColor(bool gpuVisibleControl);

    Ref<KnotHandler> _knotHandler;
    Ref<KnotModel> knotModel;
    int _knotId = 0;
    Ref<KnotsParent> _knotsParent;
    bool _isQuestion = false;
    bool _isAvailable = true;
    Ref<LayeredFabricParent> _layeredFabricParent;
    Ref<LayeredFabricParent> _nextLayeredFabricParent;
    Tween _shuffleScaleTween;
};

using KnotList = std::vector<Ref<Knot>>;

}  // namespace vintral

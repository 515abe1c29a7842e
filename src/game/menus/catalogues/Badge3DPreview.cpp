#include "game/menus/catalogues/Badge3DPreview.h"

#include "game/foundation/tools/UI3DPreviewDragRotator.h"
#include "game/kit/Containers.h"

namespace vintral {

Ref<Badge3DPreview> Badge3DPreview::Build(Node& parent) {
    return AssembleOn<Badge3DPreview>(kit::Group(parent, "preview3D").Blocking(), [](Badge3DPreview& self, Node& root) {
        self.rotator = root.Add<UI3DPreviewDragRotator>();
    });
}

void Badge3DPreview::Show(const std::function<Ref<Node>(Node& parent)>& model) {
    Hide();
    if (model) rotator->targetObject = model(node);
}

}  // namespace vintral

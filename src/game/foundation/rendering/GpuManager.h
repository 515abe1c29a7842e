#pragma once

#include "engine/render/Instancer.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// Holds the renderer that draws all the knots of a level in one call.
class GpuManager final : public Singleton<GpuManager> {
public:
    GpuManager() : gpuInstancing(node.Add<Instancer>()) {}

    Ref<Instancer> GetGPUInstancing() const { return gpuInstancing; }

private:
    Ref<Instancer> gpuInstancing;
};

}  // namespace vintral

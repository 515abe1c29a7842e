#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Resumes the started routines. The game reaches it through Component::StartRoutine.
class RoutineRunner {
public:
    static RoutineHandle Start(Owner owner, Routine routine);
    static void StopAll(Owner owner);
    static void StopEverything();
    /// Those of one owner, or of everybody.
    static int RunningCount(Owner owner = {});

    static void ResumeDue();
    static void ResumeEndOfFrame();
};

}  // namespace engine

#pragma once

namespace engine {

/// The allocator keeps what is freed for later, and its pages stay with the process. This gives back the free
/// stretches that span whole pages. It takes a millisecond or two, so call it once much has just been freed.
void ReturnFreedMemory();

}  // namespace engine

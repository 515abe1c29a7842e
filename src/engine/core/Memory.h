#pragma once

namespace engine {

/// The allocator keeps what is freed for later, and its pages stay with the process. This gives back the free
/// stretches that span whole pages. It takes about 2 ms, and taking those pages again costs a few more, so call it
/// only once much has just been freed.
void ReturnFreedMemory();

}  // namespace engine

/*
 * Has glibc return free heap memory; elsewhere it does nothing.
 */
#include "engine/core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine

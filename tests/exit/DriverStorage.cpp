// Loaded at run time, as the software renderer's compiler is: its thread-local storage is of the general dynamic
// model, which each thread takes from the heap when it first touches it. Its 24 bytes are the size of the compiler's.

namespace {
thread_local long slot[3];
}

extern "C" void* TouchStorage() {
    slot[0] = 1;
    return &slot[0];
}

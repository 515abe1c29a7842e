// Linked into every program of a sanitizer build. The static libraries hold a copy too, and the programs take some of
// those whole, so each is weak: the copies are one and the same, and any of them serves.

/// What these system libraries keep until the process ends is not ours to free.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libEGL\n"
           "leak:libdbus\n";
}

extern "C" __attribute__((weak)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The runtime of GCC 12 notes where each thread's storage of a module loaded at run time lies, guessing at it: a block
/// of the heap that begins 16 bytes into a page it takes for one with an older C library's header before it, which is
/// the chunk's own there. The leak check at the end then scans from the numbers of the thread and the stack that took
/// the chunk, and crashes: now and then after the tests, where the software renderer's compiler keeps such storage on
/// the main thread. Any other such block it notes as empty, so that with this system's C library the noting scans
/// nothing: the blocks are scanned all the same, a worker's through its thread's table of them and the main thread's
/// as an allocation of the dynamic loader.
extern "C" __attribute__((weak)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" __attribute__((weak)) const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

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

extern "C" __attribute__((weak)) const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

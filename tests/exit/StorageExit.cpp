// Loads DriverStorage as a program loads a graphics driver, and has its thread-local storage taken from the heap
// 16 bytes into a page, as a run of the tests now and then has the software renderer's. The address sanitizer's
// runtime of GCC 12 reads the 16 bytes before such a block as a header of an older C library, which under that
// sanitizer's heap are the chunk's own: the leak check at the program's end then scans a range that starts at the
// number of the stack that took the chunk, and crashes. Exits with 0 once the storage is so placed and the program has
// ended whole, with 3 when the heap gave it elsewhere.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

/// Kept, so that the leak check finds them reachable.
void* taken[100000];

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s MODULE\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const auto touch = reinterpret_cast<void* (*)()>(dlsym(module, "TouchStorage"));
    if (!touch) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // Blocks of the storage's size come one after another, a class's chunk apart: taken until the next would begin
    // 16 bytes into a page, the C library's request for the storage gets that one.
    uintptr_t last = 0;
    intptr_t step = 0;
    for (void*& chunk : taken) {
        chunk = std::malloc(24);
        const auto at = reinterpret_cast<uintptr_t>(chunk);
        if (last) step = intptr_t(at - last);
        last = at;
        if (step && (last + step) % 4096 == 16) break;
    }
    const auto storage = reinterpret_cast<uintptr_t>(touch());
    if (storage % 4096 != 16) {
        std::printf("The storage begins %u bytes into a page, not 16\n", unsigned(storage % 4096));
        return 3;
    }
    std::printf("The storage begins 16 bytes into a page\n");
    // Before the leak check, which would end the program without flushing.
    std::fflush(stdout);
    return 0;
}

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/Program.h"

namespace {

// The leak check at the end of a program built with the address sanitizer scans every thread's storage. Where a module
// loaded at run time, as the software renderer's compiler is, has its thread-local storage begin 16 bytes into a page
// of the heap, the check must still end, and the program with it.
TEST(ProgramEndTest, TheLeakCheckEndsWhenAModulesThreadStorageBeginsSixteenBytesIntoAPage) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the address sanitizer's leak check reads that storage";
#endif
    // Without options given to the runtime, which may lay the heap out otherwise (a wider redzone never begins a block
    // 16 bytes into a page).
    const ProgramRun run =
        RunInShell(fmt::format("env -u ASAN_OPTIONS -u LSAN_OPTIONS {} {}", ProgramPath("vintral-storage-exit"),
                               ProgramPath("vintral-test-storage.so")));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("The storage begins 16 bytes into a page\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
}

}  // namespace

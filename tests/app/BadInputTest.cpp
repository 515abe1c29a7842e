/*
 * Starts the real program with one bad option, file or environment at a time, and checks that it
 * fails with a single line holding the expected advice. The test first lays out the bad files in
 * `dataDir`; Refusal then changes into that folder, so the cases can name them by relative paths.
 */
#include <sys/stat.h>

#include "engine/core/Paths.h"
#include "support/AppTest.h"
#include "support/Program.h"

using namespace engine;

namespace {

/// The fixture's own app is the copy that is already running on `dataDir`.
class BadInputTest : public AppTest {
protected:
    /// Runs the real program in the data folder, with no display, and expects it to refuse in one line.
    std::string Refusal(std::string_view environment, std::string_view arguments) {
        // `environment` comes after the `-u` options, so a case can set DISPLAY again, and the
        // shell expands its `$PWD` after the `cd`.
        const ProgramRun run =
            RunInShell(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                   "XDG_DATA_HOME=\"$PWD\" {} timeout 60 {} {}",
                                   dataDir.string(), environment, ProgramPath("vintral"), arguments));
        // A hang also passes this check, as `timeout` then exits with 124; the line count and the
        // advice have to catch it.
        EXPECT_GT(run.status, 0) << arguments;
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
        return run.output;
    }
};

}  // namespace

TEST_F(BadInputTest, EachGetsOneLineThatSaysWhatToDo) {
    Paths::WriteFile(dataDir / "broken.json", "{broken");
    // Opening a pipe that has no writer blocks, so the program must look at the file's type first.
    mkfifo((dataDir / "pipe").c_str(), 0600);
    // Well-formed JSON with 2,097,152 spaces of padding, so only its size can be the reason for
    // refusal.
    Paths::WriteFile(dataDir / "large.json", fmt::format("{{\"padding\": \"{}\"}}", std::string(2 << 20, ' ')));
    Paths::WriteFile(dataDir / "no-fonts.conf", "<fontconfig><dir>/none</dir><cachedir>/none</cachedir></fontconfig>");
    struct Case {
        const char* environment;
        const char* arguments;
        const char* advice;
    };
    for (const auto [environment, arguments, advice] : {
             // `--data-dir .` is the folder that the fixture's app holds, and absent.json is never
             // created.
             Case{"", "--unknown", "See vintral --help"},
             Case{"", "--size 3", "--size takes WxH"},
             Case{"", "--data-dir broken.json", "name another with --data-dir"},
             Case{"", "--data-dir .", "Close that copy first"},
             Case{"", "--remote-config absent.json", "Mend it, or name another"},
             Case{"", "--remote-config broken.json", "Mend it, or name another"},
             Case{"", "--level-test broken.json", "--level-test takes a level file"},
             Case{"", "--remote-config pipe", "pipe cannot be used (it is no regular file)"},
             Case{"", "--remote-config /dev/zero", "/dev/zero cannot be used (it is no regular file)"},
             Case{"", "--remote-config large.json", "large.json cannot be used (it is larger than 1 MB)"},
             Case{"", "--level-test pipe", "--level-test takes a level file"},
             Case{"", "--level-test /dev/zero", "--level-test takes a level file"},
             Case{"", "--backend localhost", "--backend takes a web address"},
             Case{"FONTCONFIG_FILE=\"$PWD/no-fonts.conf\"", "", "install the package fonts-dosis"},
             Case{"", "", "set DISPLAY"},
             Case{"DISPLAY=/none:0", "", "set DISPLAY"},
         }) {
        const std::string line = Refusal(environment, arguments);
        EXPECT_NE(line.find(advice), std::string::npos) << line;
    }
}

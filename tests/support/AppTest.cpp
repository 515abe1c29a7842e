/*
 * Gives each test an app on a temporary folder, with pinned dates and a captured log. The
 * constructor sets these up before the first app starts, and the destructor ends the app before
 * undoing them.
 */
#include "support/AppTest.h"

#include "engine/core/Calendar.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/host/Folders.h"

using namespace engine;

AppTest::AppTest() : dataDir(Folders::MakeTemporary()) {
    // 20,522 whole days after the Unix epoch, so midnight UTC.
    constexpr int64_t March10Of2026 = Calendar::UnixEpochTicks + 1'773'100'800 * Calendar::TicksPerSecond;
    Calendar::PinDevice(March10Of2026);
    Calendar::PinServer(March10Of2026);
    Log::Redirect([this](Log::Level, std::string_view line) { _log.append(line).push_back('\n'); });
    Restart();
}

AppTest::~AppTest() {
    app.reset();
    Log::Redirect({});
    Calendar::Unpin();
    std::filesystem::remove_all(dataDir);
    // Taken last, so that faults caught while the app shuts down count too.
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "caught fault: " << fault;
}

void AppTest::Step(int count) {
    for (int i = 0; i < count; ++i) app->Step();
}

void AppTest::Wait(double seconds) {
    Step(RoundToInt(seconds / Time::StepSeconds));
}

void AppTest::Restart() {
    // The old app must be gone before the new one opens the same data.
    app.reset();
    app = std::make_unique<App>(AppSettings{dataDir});
}

bool AppTest::WasLogged(std::string_view part) const {
    return _log.find(part) != std::string::npos;
}

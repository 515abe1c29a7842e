/*
 * Checks that the device id is 32 lower-case hex digits, stays the same across calls, a wiped
 * store and a restart, and is replaced when its file is unreadable as an id.
 */
#include "engine/core/Paths.h"
#include "engine/host/System.h"
#include "engine/store/Store.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

using SystemTest = AppTest;

TEST_F(SystemTest, TheDeviceIdOutlivesARestartAndAResetOfTheSave) {
    const std::string id = System::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(System::DeviceId(), id);

    Store::DeleteAll();
    Restart();
    EXPECT_EQ(System::DeviceId(), id);

    // The id is read from this file again on the next call, so the bad content is noticed without
    // a restart.
    ASSERT_TRUE(Paths::WriteFile(Paths::Data() / "device-id", "not an id"));
    const std::string fresh = System::DeviceId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
}

}  // namespace

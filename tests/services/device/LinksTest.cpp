/*
 * Passes a file URL, a command-line option, an empty string and an https address to Links::Open,
 * and expects OnOpened for the last alone.
 */
#include "services/device/Links.h"
#include "support/AppTest.h"

using LinksTest = AppTest;

TEST_F(LinksTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    device::Links::OnOpened.Subscribe(engine::AppOwner(), [&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com"}) device::Links::Open(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
}

#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/App.h"

/// A headless app with an empty scene, a fresh data folder and pinned dates. A caught fault fails the test, unless the
/// test takes it with engine::TakeFaults.
class AppTest : public testing::Test {
public:
    /// Open to the helpers that a test hands itself to, as the clock walk's features.
    void Step(int count = 1);
    void Wait(double seconds);

protected:
    AppTest();
    ~AppTest() override;

    /// Kills the app and starts another on the same data.
    void Restart();
    bool WasLogged(std::string_view part) const;

    std::filesystem::path dataDir;
    std::unique_ptr<engine::App> app;

private:
    std::string _log;
};

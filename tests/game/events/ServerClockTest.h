#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/net/Http.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "services/publisher/Journal.h"
#include "services/publisher/OlvendCore.h"
#include "support/AppTest.h"

/// The services that an event on the server's clock starts among: the publisher, whose records are kept in
/// `journal`, the remote hub and, when asked, the time service, which answers with the pinned server time.
class ServerClockTest : public AppTest {
protected:
    void StartServices(bool withServerTime) {
        engine::Node::Create("core").Add<OlvendSDK::OlvendCore>("game", "key");
        OlvendSDK::Journal::OnAppended.Subscribe(
            engine::AppOwner(),
            [this](OlvendSDK::Journal::Kind, const engine::Json& record) { journal += record.Dump() + "\n"; });
        engine::Node::Create("RemoteManager").Add<vintral::RemoteManager>();
        if (!withServerTime) return;
        engine::http::Embed(TimeUrl, [](const engine::http::Request&) {
            const int64_t ms = (engine::Calendar::ServerTicks() - engine::Calendar::UnixEpochTicks) / 10'000;
            return engine::http::Response{200, fmt::format(R"({{"time":{}}})", ms)};
        });
        vintral::InstallServerTime(engine::Scenes::Root(), TimeUrl);
        for (int step = 0; step < 120 && !vintral::ServerTimeProvider::Instance()->IsReady(); ++step) Step();
    }

    /// What the publisher was sent in this run.
    std::string journal;

private:
    static constexpr auto TimeUrl = "https://time.invalid";
};

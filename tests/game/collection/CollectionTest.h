/*
 * Launches the game at a pinned time with an optional configuration and steps it until the
 * collection is ready. Tests then open packs and search the reports gathered on the way. Start has
 * to come before the other helpers, which dereference the manager.
 */
#pragma once

#include "app/setup/Launch.h"
#include "engine/core/Strings.h"
#include "game/collection/CollectionManager.h"
#include "game/foundation/save/PlayerData.h"
#include "services/publisher/Journal.h"
#include "support/AppTest.h"

/// The whole game, stopped just after its collection has started.
class CollectionTest : public AppTest {
protected:
    using Manager = vintral::CollectionSystem::CollectionManager;

    /// With no record, on the shipped configuration. The save is kept.
    void Start(engine::DateTime now, const std::string& record = {}) {
        Step();
        Restart();
        engine::Calendar::PinDevice(now.Ticks());
        engine::Calendar::PinServer(now.Ticks());
        // Subscribed before the launch, so that what the collection reports while starting is
        // caught too.
        OlvendSDK::Journal::OnAppended.Subscribe(
            engine::AppOwner(), [this](auto, const engine::Json& report) { _reports.push_back(report.Dump()); });
        vintral::LaunchOptions options;
        if (!record.empty()) options.configuration = {{{"collection_remote_config", record}}};
        vintral::Launch(options);
        const auto hasStarted = [] { return Manager::Instance() && Manager::Instance()->IsInitialized(); };
        // Bounded, so a collection that never starts fails the test instead of hanging it.
        for (int step = 0; step < 600 && !hasStarted(); ++step) Step();
        ASSERT_TRUE(hasStarted());
    }

    static Manager& Collection() { return *Manager::Instance(); }
    static const vintral::CollectionSystem::CollectionPlayerData& Data() { return Collection().PlayerDataSnapshot(); }

    static vintral::CollectionSystem::OpenedCardPackViewModel Open(const std::string& packId) {
        Collection().AddPackToInventory(packId, 1, "test");
        return Collection().GetOpenedPackModel(packId).value();
    }

    /// The events and transactions that hold all of these texts.
    int Reported(std::initializer_list<std::string_view> parts) const {
        // Matches against the dumped JSON, so a part with a key and value must be written without
        // spaces.
        return static_cast<int>(std::ranges::count_if(_reports, [&](const std::string& report) {
            return std::ranges::all_of(parts, [&](std::string_view part) { return report.find(part) != report.npos; });
        }));
    }

private:
    // Kept across restarts: counts cover every Start of a test.
    std::vector<std::string> _reports;
};

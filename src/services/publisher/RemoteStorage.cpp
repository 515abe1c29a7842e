#include "services/publisher/RemoteStorage.h"

#include "engine/core/Paths.h"
#include "engine/core/Saturating.h"
#include "engine/core/Static.h"
#include "engine/json/Record.h"
#include "engine/store/Store.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

namespace OlvendSDK::RemoteStorage {

using namespace engine;

namespace {

constexpr std::string_view Tag = "STORAGE";
constexpr std::string_view RevisionKey = "olvend_storage_revision";

struct Copy {
    int revision = 0;
    Json data;
    JSON_MEMBERS(revision, data)
};

struct Binding {
    std::unique_ptr<IOlvendStorage> model;
    Copy remote;
};
Static<Binding> binding;

Copy Download() {
    const std::string text = Paths::ReadFile(Paths::Data() / FileName).value_or("");
    const Copy copy = TryFromJson<Copy>(text).value_or(Copy{});
    const bool isSound = copy.data.IsObject() && copy.revision < std::numeric_limits<int>::max();
    return isSound ? copy : Copy{};
}

bool IsNewerThanStore(const Copy& copy) {
    return Store::Has(RevisionKey) && copy.revision > Store::GetInt(RevisionKey);
}

void Claim(const Copy& copy) {
    try {
        binding->model->Populate(copy.data.Dump());
    } catch (const JsonError& error) {
        OlvendLog::LogError(Tag, fmt::format("The remote copy could not be read whole: {}", error.what()));
    }
    Store::SetInt(RevisionKey, copy.revision);
}

}  // namespace

void InspectStore() {
    if (!RemoteConfig::GetInstance().GetBool("storage_remote_enabled", true)) {
        // What is played now reaches no copy, so none may replace it later.
        Store::Delete(RevisionKey);
    } else if (Store::Keys().empty()) {
        Store::SetInt(RevisionKey, 0);
    }
}

void Bind(std::unique_ptr<IOlvendStorage> model, bool autoClaim) {
    if (binding->model) {
        OlvendLog::LogError(Tag, "A storage model is already bound");
        return;
    }
    binding->model = std::move(model);
    binding->remote = Download();
    if (autoClaim && IsNewerThanStore(binding->remote)) Claim(binding->remote);
}

void Upload() {
    if (!binding->model) return;
    // A store at the last revision makes copies that are never read back, and keeps its own progress.
    Copy next{SaturatingAdd(std::max(binding->remote.revision, Store::GetInt(RevisionKey)), 1),
              Json::Parse(binding->model->ToJson())};
    if (next.data == binding->remote.data) return;
    if (!Paths::WriteFile(Paths::Data() / FileName, ToJson(next))) {
        OlvendLog::LogError(Tag, "The remote copy could not be written");
        return;
    }
    Store::SetInt(RevisionKey, next.revision);
    binding->remote = std::move(next);
}

}  // namespace OlvendSDK::RemoteStorage

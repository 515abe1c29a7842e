#include "services/publisher/RemoteStorage.h"

#include "engine/core/Paths.h"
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
    return copy.data.IsObject() ? copy : Copy{};
}

/// A store without a revision was played without the mirror, and one whose revision cannot be read may hold progress
/// newer than any copy: neither is replaced.
bool IsNewerThanStore(const Copy& copy) {
    const std::optional<Store::Value> revision = Store::Get(RevisionKey);
    return revision && std::holds_alternative<int>(*revision) && copy.revision > std::get<int>(*revision);
}

void Claim(const Copy& copy) {
    try {
        binding->model->Populate(copy.data.Dump());
    } catch (const JsonError& error) {
        OlvendLog::LogError(Tag, fmt::format("The remote copy could not be read whole: {}", error.what()));
    }
    Store::SetInt(RevisionKey, copy.revision);
}

/// One above both the copy's and the store's. Past the last one the count begins again at 1, which is still above
/// an empty store's 0, and the store takes the same number, so its progress is not claimed back.
int NextRevision() {
    const int last = std::max(binding->remote.revision, Store::GetInt(RevisionKey));
    return last < std::numeric_limits<int>::max() ? last + 1 : 1;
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

std::optional<Json> Member(std::string_view name) {
    if (!RemoteConfig::GetInstance().GetBool("storage_remote_enabled", true)) return std::nullopt;
    const Copy copy = binding->model ? binding->remote : Download();
    const Json* member = copy.data.Find(name);
    return member ? std::optional(*member) : std::nullopt;
}

/// The copy holds what the step has written so far, and goes out only once the store has committed it with its
/// revision: a kill before that commit takes the step back from both. Should the copy then fail to go out, the store
/// is ahead of the mirror, which never replaces it.
void Upload() {
    if (!binding->model) return;
    Copy next{NextRevision(), Json::Parse(binding->model->ToJson())};
    if (next.data == binding->remote.data) return;
    Store::SetInt(RevisionKey, next.revision);
    Store::Flush();
    Store::AfterCommit([next = std::move(next)] {
        if (!binding->model) return;
        if (!Paths::WriteFile(Paths::Data() / FileName, ToJson(next))) {
            return OlvendLog::LogError(Tag, "The remote copy could not be written");
        }
        binding->remote = next;
    });
}

}  // namespace OlvendSDK::RemoteStorage

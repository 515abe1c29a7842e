/*
 * Keeps the player's two privacy choices as integers in the store, so each query reads the stored
 * value afresh and no copy is held here. Both setters go through one helper that compares, stores
 * and then notifies. The advertising id's status has no setting of its own: it follows the GDPR
 * choice.
 */
#include "services/publisher/Consent.h"

#include "engine/core/Static.h"
#include "engine/store/Store.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr std::string_view GdprKey = "olvend_gdpr_accepted";
constexpr std::string_view CcpaKey = "olvend_ccpa_accepted";

bool IsAccepted(std::string_view key) {
    return Store::GetInt(key) == 1;
}

// Choosing the same value again raises nothing. The store is written before the event, so a
// listener that asks again gets the new answer.
void Choose(std::string_view key, bool accepted, const Event<bool>& changed) {
    if (IsAccepted(key) == accepted) return;
    Store::SetInt(key, accepted);
    changed.Raise(accepted);
}

}  // namespace

OlvendComplianceManager& OlvendComplianceManager::GetInstance() {
    static Static<OlvendComplianceManager> instance;
    return *instance;
}

bool OlvendComplianceManager::IsGdprAccepted() const {
    return IsAccepted(GdprKey);
}

void OlvendComplianceManager::SetGdprAccepted(bool accepted) const {
    Choose(GdprKey, accepted, OnGDPRStateChangeEvent);
}

bool OlvendComplianceManager::IsCcpaAccepted() const {
    return IsAccepted(CcpaKey);
}

void OlvendComplianceManager::SetCcpaAccepted(bool accepted) const {
    Choose(CcpaKey, accepted, OnCCPAStateChangeEvent);
}

std::string IdfaConsentResult::Status() const {
    return IsAccepted(GdprKey) ? "Authorized" : "Denied";
}

}  // namespace OlvendSDK

#pragma once

#include <string>

#include "engine/core/Event.h"

namespace OlvendSDK {

struct OpenResponse;

/// The player's privacy choices, which the privacy screen changes. Neither is given until the player gives it.
class OlvendComplianceManager {
public:
    static OlvendComplianceManager& GetInstance();
    static OlvendComplianceManager& GetInstance(const OpenResponse&) { return GetInstance(); }

    /// Personalised adverts.
    bool IsGdprAccepted() const;
    void SetGdprAccepted(bool accepted) const;
    /// Sharing data with advertising partners.
    bool IsCcpaAccepted() const;
    void SetCcpaAccepted(bool accepted) const;

    engine::Event<bool> OnCCPAStateChangeEvent;
    engine::Event<bool> OnGDPRStateChangeEvent;
};

/// Whether the advertising id may be used.
class IdfaConsentResult {
public:
    static IdfaConsentResult GetInstance() { return {}; }

    /// "Authorized" or "Denied".
    std::string Status() const;
};

}  // namespace OlvendSDK

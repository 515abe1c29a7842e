#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace BrevandGames::Advertisements {

struct Ilrd;

/// What is known of one full-screen advert, from one load request to the next.
class PlacementRecord {
public:
    const std::string& Source() const { return _source; }

    std::string adUuid;
    std::string mediation_info;

protected:
    PlacementRecord();
    void SetMediationInfo(const Ilrd& ilrd);
    std::string Describe() const;

    std::string _source;
    std::string_view _eventType;
    int _result = -1;
};

}  // namespace BrevandGames::Advertisements

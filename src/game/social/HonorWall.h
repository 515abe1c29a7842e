#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/social/Social.h"

namespace vintral {

struct Honor {
    int id = 0;
    std::string name;
    std::string description;
    std::string social_id;
    std::string player_name;
    int64_t unlocked_at = 0;
    JSON_MEMBERS(id, name, description, social_id, player_name, unlocked_at)
};

/// The list's reply is the array itself.
using HonorWallResponse = std::vector<Honor>;

struct HonorWallGrantRequest : SocialBaseData {
    int id = 0;
    JSON_MEMBERS_AFTER(SocialBaseData, id)
};

/// The grant's reply; nothing of it is read.
struct HonorWallGrantResponse {
    void Members(engine::JsonMembers&) {}
};

class HonorWallOps : public GenericResponseOps {
public:
    engine::Routine GetHonors(std::function<void(const OlvendSDK::GenericResponse<HonorWallResponse>&)> onResponse,
                              OnRaw onFailedResponse, OnText onError) const;
    engine::Routine GrantHonor(
        int honorId, std::function<void(const OlvendSDK::GenericResponse<HonorWallGrantResponse>&)> onResponse,
        OnRaw onFailedResponse, OnText onError) const;
};

class HonorWallInternal : public SocialDataStore {
public:
    static HonorWallInternal& GetInstance();

    void GetHonors(std::function<void(std::optional<HonorWallResponse>)> onSuccess, OnText onFailed, OnText onError);
    void GrantHonor(int honorId, std::function<void()> onSuccess, OnText onFailed, OnText onError);

private:
    HonorWallOps _ops;
};

/// The backend's honours, and the grant of one to the player. A refusal and a failed request both reach `onError`.
class HonorWall {
public:
    static HonorWall& Instance();

    void GetHonors(std::function<void(std::optional<HonorWallResponse>)> onSuccess, GenericResponseOps::OnText onError);
    void GrantHonor(int honorId, std::function<void()> onSuccess, GenericResponseOps::OnText onError);
};

}  // namespace vintral

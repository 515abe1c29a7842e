/*
 * Fetches the list of honours and grants one by id, each as a POST whose outcome comes back
 * through callbacks. A call passes from HonorWall to HonorWallInternal, which wraps the callbacks,
 * then to HonorWallOps, which builds the request's routine, and Start runs it. The middle layer
 * still tells a refusal from other errors; the outer one joins the two.
 */
#include "game/social/HonorWall.h"

#include <memory>

#include "engine/core/Static.h"

namespace vintral {

using namespace engine;
using OlvendSDK::GenericNetworkManager;
using OlvendSDK::GenericResponse;

namespace {

Static<std::unique_ptr<HonorWallInternal>> internal;
Static<std::unique_ptr<HonorWall>> wall;

// Adapts a text callback to the raw reply of a refusal: the parsed message is passed on and the
// numeric code is dropped. The inner lambda may capture by reference because HandleErrorResponse
// calls it before returning.
GenericResponseOps::OnRaw Refused(GenericResponseOps::OnText onFailed) {
    return [onFailed = std::move(onFailed)](const http::Response& raw) {
        GenericResponseOps::HandleErrorResponse(raw, [&](int64_t, const std::string& message) {
            if (onFailed) onFailed(message);
        });
    };
}

}  // namespace

Routine HonorWallOps::GetHonors(std::function<void(const GenericResponse<HonorWallResponse>&)> onResponse,
                                OnRaw onFailedResponse, OnText onError) const {
    return GenericNetworkManager<HonorWallResponse>().PostWithResponseSocial(
        Paths().HonorWallEp, PrepareBodyJson(SocialBaseData()), std::move(onResponse), std::move(onError), 0, false,
        std::move(onFailedResponse));
}

Routine HonorWallOps::GrantHonor(int honorId,
                                 std::function<void(const GenericResponse<HonorWallGrantResponse>&)> onResponse,
                                 OnRaw onFailedResponse, OnText onError) const {
    // Building the request also stamps it through SocialBaseData, so a fresh one is made for each
    // grant.
    HonorWallGrantRequest request;
    request.id = honorId;
    return GenericNetworkManager<HonorWallGrantResponse>().PostWithResponseSocial(
        Paths().HonorWallGrantEp, PrepareBodyJson(request), std::move(onResponse), std::move(onError), 0, false,
        std::move(onFailedResponse));
}

HonorWallInternal& HonorWallInternal::GetInstance() {
    // Made on the first call and kept for the later ones.
    if (!*internal) *internal = std::make_unique<HonorWallInternal>();
    return **internal;
}

void HonorWallInternal::GetHonors(std::function<void(std::optional<HonorWallResponse>)> onSuccess, OnText onFailed,
                                  OnText onError) {
    // The callbacks are copied into the lambda, since the reply comes after this method has
    // returned; `onError` is also needed again below.
    auto answered = [onSuccess, onError](const GenericResponse<HonorWallResponse>& reply) {
        HandleResponse<HonorWallResponse>(&reply, onSuccess, onError);
    };
    // `onError` goes to the request and to Start as well: without a core object the routine never
    // runs, and only Start can report that.
    Start(_ops.GetHonors(std::move(answered), Refused(std::move(onFailed)), onError), onError);
}

void HonorWallInternal::GrantHonor(int honorId, std::function<void()> onSuccess, OnText onFailed, OnText onError) {
    auto answered = [onSuccess, onError](const GenericResponse<HonorWallGrantResponse>& reply) {
        // Both 200 and 201 count as granted, with or without a record, so success is told without
        // a value.
        HandleResponse<HonorWallGrantResponse>(
            &reply,
            [&](const std::optional<HonorWallGrantResponse>&) {
                if (onSuccess) onSuccess();
            },
            onError);
    };
    Start(_ops.GrantHonor(honorId, std::move(answered), Refused(std::move(onFailed)), onError), onError);
}

HonorWall& HonorWall::Instance() {
    if (!*wall) *wall = std::make_unique<HonorWall>();
    return **wall;
}

void HonorWall::GetHonors(std::function<void(std::optional<HonorWallResponse>)> onSuccess,
                          GenericResponseOps::OnText onError) {
    // The same callback serves as `onFailed` and `onError`, which is how a refusal's message and a
    // failed request reach the caller alike.
    HonorWallInternal::GetInstance().GetHonors(std::move(onSuccess), onError, onError);
}

void HonorWall::GrantHonor(int honorId, std::function<void()> onSuccess, GenericResponseOps::OnText onError) {
    HonorWallInternal::GetInstance().GrantHonor(honorId, std::move(onSuccess), onError, onError);
}

}  // namespace vintral

/*
 * Reads the player's inbox and marks items as read, as awaitable tasks passed through four layers.
 * InboxManager awaits InboxService, which awaits InboxApi, which fills in the request and hands it
 * to InboxOps for sending. A failure travels back the same way: the service logs its cause and
 * wraps it, and the manager logs it again and turns it into a plain value.
 */
#include "game/social/Inbox.h"

#include <memory>

#include "engine/core/Static.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view TimeoutKey = "inbox_base_timeout";

Static<std::unique_ptr<InboxApi>> api;

}  // namespace

Task<InboxResponse> InboxOps::GetInboxAsync(const GetInboxRequest& request) const {
    // The body is written out before this call returns, so the caller's request need not outlive
    // it.
    return MakeRequestAsync<InboxResponse>(Paths().GetInboxEp, request, TimeoutKey);
}

Task<> InboxOps::MarkAsReadAsync(const MarkAsReadRequest& request) const {
    return MakeVoidRequestAsync(Paths().InboxReadEp, request, TimeoutKey);
}

InboxApi& InboxApi::Instance() {
    if (!*api) *api = std::make_unique<InboxApi>();
    return **api;
}

Task<InboxResponse> InboxApi::GetInboxAsync() {
    try {
        // This returns the task without awaiting it, so the handler below sees only what is thrown
        // while the request is being made. A failure held by the task surfaces in InboxService, at
        // its `co_await`.
        return _ops.GetInboxAsync(GetInboxRequest());
    } catch (const std::exception& error) {
        LogError("InboxApi", std::string("Error getting inbox: ") + error.what());
        throw;
    }
}

Task<> InboxApi::MarkAsReadAsync(int inboxItemId) {
    try {
        MarkAsReadRequest request;
        request.Id = inboxItemId;
        return _ops.MarkAsReadAsync(request);
    } catch (const std::exception& error) {
        LogError("InboxApi", std::string("Error marking as read: ") + error.what());
        throw;
    }
}

Task<std::vector<InboxItem>> InboxService::GetInboxAsync() {
    try {
        const InboxResponse response = co_await InboxApi::Instance().GetInboxAsync();
        co_return response.Items;
    } catch (const std::exception& error) {
        LogError("InboxService", std::string("Error getting inbox: ") + error.what());
        // The new exception's `what()` is only this fixed text; the cause goes into `innerMessage`
        // and into the log line above.
        throw InboxOperationException("Failed to retrieve inbox", error);
    }
}

Task<> InboxService::MarkAsReadAsync(int inboxItemId) {
    try {
        co_await InboxApi::Instance().MarkAsReadAsync(inboxItemId);
    } catch (const std::exception& error) {
        LogError("InboxService", std::string("Error marking inbox item as read: ") + error.what());
        throw InboxOperationException("Failed to mark inbox item as read", error);
    }
}

Task<std::vector<InboxItem>> InboxManager::GetInbox() {
    try {
        co_return co_await InboxService::GetInboxAsync();
    } catch (const std::exception& error) {
        LogError("InboxManager", std::string("Error getting inbox: ") + error.what());
        // A failed request and an empty inbox look the same to the caller; only the log tells them
        // apart.
        co_return std::vector<InboxItem>();
    }
}

Task<bool> InboxManager::MarkAsRead(int inboxItemId) {
    try {
        // Reaching the next line means that the backend answered 200 or 201, since any other
        // outcome throws here.
        co_await InboxService::MarkAsReadAsync(inboxItemId);
        co_return true;
    } catch (const std::exception& error) {
        LogError("InboxManager", std::string("Error marking inbox item as read: ") + error.what());
        co_return false;
    }
}

}  // namespace vintral

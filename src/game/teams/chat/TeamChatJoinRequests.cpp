// The team's open join requests, shown in the chat to a leader or a co-leader and kept in step with the team service.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "game/teams/Team.h"
#include "game/teams/TeamManager.h"
#include "game/teams/TeamMember.h"
#include "game/teams/TeamService.h"
#include "game/teams/chat/TeamChatManager.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {
namespace {

using namespace engine;

constexpr std::string_view Tag = "TeamChatManager";

}  // namespace

// Puts the join requests after all other messages, each group in ascending order of ID. For
// example, "b", "join_request_p1_5", "a" becomes "a", "b", "join_request_p1_5".
void TeamChatManager::SortJoinRequests() {
    std::ranges::stable_sort(_messages, [](const auto& a, const auto& b) {
        const bool aIsRequest = a->Type == ChatMessageType::JOIN_REQUEST;
        const bool bIsRequest = b->Type == ChatMessageType::JOIN_REQUEST;
        // Reached with exactly one request in the pair; a goes first when b is that request.
        if (aIsRequest != bIsRequest) return bIsRequest;
        return a->ID < b->ID;
    });
}

// Builds a chat entry from a requesting player. The ID and the times come from the device clock at
// this moment, so building the same request twice gives two IDs; entries are therefore matched by
// RequestingSocialId. The flag decides only about the sender's picture, as
// RequestingProfilePicture is set either way.
std::shared_ptr<ChatMessage> TeamChatManager::JoinRequestEntry(const TeamMember& request, bool withPicture) {
    auto entry = std::make_shared<JoinRequestMessage>();
    entry->ID = fmt::format("join_request_{}_{}", request.id, Calendar::DeviceTicks());
    entry->RequestingSocialId = request.id;
    entry->RequestingPlayerName = request.name;
    entry->RequestingProfilePicture = request.profilePicture;
    entry->CreatedAt = Calendar::DeviceTicks();
    entry->UpdatedAt = Calendar::DeviceTicks();
    entry->Sender = std::make_shared<TeamMember>();
    entry->Sender->id = request.id;
    entry->Sender->name = request.name;
    if (withPicture) entry->Sender->profilePicture = request.profilePicture;
    return entry;
}

// Gives the team only if the player is found among its members as leader or co-leader; any other
// role, or no entry at all, gives null.
Task<std::shared_ptr<Team>> TeamChatManager::TeamIfLeading() {
    std::shared_ptr<Team> team = co_await TeamManager::GetTeam(_teamId);
    // A failed fetch gives a team without an id.
    if (!team || team->id.empty()) co_return nullptr;
    for (const std::shared_ptr<TeamMember>& member : team->GetTeamMembers()) {
        if (member->id != _socialId) continue;
        const bool leads = member->role == TeamMemberRole::LEADER || member->role == TeamMemberRole::COLEADER;
        co_return leads ? team : nullptr;
    }
    co_return nullptr;
}

// Empty for a player who does not lead. Errors are logged here and not thrown, so a history load
// that awaits this goes on without requests.
Task<TeamChatManager::Messages> TeamChatManager::GetJoinRequestsInParallel() {
    Messages entries;
    try {
        if (const std::shared_ptr<Team> team = co_await TeamIfLeading()) {
            for (const std::shared_ptr<TeamMember>& request : co_await team->GetJoinRequestsAsync()) {
                entries.push_back(JoinRequestEntry(*request, false));
            }
        }
    } catch (const std::exception& error) {
        OlvendSDK::OlvendLog::LogError(Tag, std::string("Error fetching join requests: ") + error.what(), false);
        // Drops entries built before the error, so the result is the full list or nothing.
        entries.clear();
    }
    co_return entries;
}

// Brings the shown requests in line with the service by difference. With A and B shown and B and C
// requested, A is removed with OnMessageDelete, C is added with OnNewMessage, and B keeps its
// entry and ID.
Task<> TeamChatManager::RefreshJoinRequestsAsync() {
    try {
        if (_teamId.empty() || _socialId.empty() || !co_await TeamIfLeading()) co_return;
        // The service's own list: a failed fetch fails here and changes nothing, where the team's would look empty.
        const std::vector<std::shared_ptr<TeamMember>> requests = co_await TeamService::GetJoinRequestsAsync();
        // The manager may have been disposed during the waits above; then the list stays untouched
        // and no event is raised.
        if (_isDisposed) co_return;
        // A separate copy, so the loop below can erase from _messages while it walks the entries.
        std::vector<std::shared_ptr<ChatMessage>> present;
        for (const auto& message : _messages) {
            if (message->Type == ChatMessageType::JOIN_REQUEST) present.push_back(message);
        }
        const auto isRequested = [&](const std::string& socialId) {
            return std::ranges::any_of(requests, [&](const auto& request) { return request->id == socialId; });
        };
        const auto isPresent = [&](const std::string& socialId) {
            return std::ranges::any_of(present, [&](const auto& entry) {
                // The cast relies on present holding only entries of type JOIN_REQUEST.
                return static_cast<const JoinRequestMessage&>(*entry).RequestingSocialId == socialId;
            });
        };
        bool changed = false;
        for (const auto& entry : present) {
            if (isRequested(static_cast<const JoinRequestMessage&>(*entry).RequestingSocialId)) continue;
            std::erase(_messages, entry);
            changed = true;
            OnMessageDelete.Raise(entry);
        }
        for (const auto& request : requests) {
            if (isPresent(request->id)) continue;
            const std::shared_ptr<ChatMessage> entry = JoinRequestEntry(*request, true);
            _messages.push_back(entry);
            changed = true;
            OnNewMessage.Raise(entry);
        }
        // Sorting comes after the events, so a listener to OnNewMessage finds the new entry at the
        // end of the list.
        if (changed) SortJoinRequests();
    } catch (const Canceled&) {
        // Cancellation goes on to the caller, while other errors end in the log below.
        throw;
    } catch (const std::exception& error) {
        OlvendSDK::OlvendLog::LogError(_chatContextKey, std::string("Error refreshing join requests: ") + error.what(),
                                       false);
    }
}

}  // namespace vintral

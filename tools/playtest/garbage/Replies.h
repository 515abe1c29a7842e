#pragma once

#include <map>
#include <string>

#include "playtest/Playtest.h"

namespace playtest::Replies {

/// From now on the game reaches the script's backend, made anew in each data folder as the game would make its own,
/// whose answers are noted by their route and, for one route, spoiled.
void Install(Playtest& play);

/// The routes answered with success since Install, each by its path as the backend names it
/// (`/proxy/api/v1/player/{socialId}/detail`), with its latest answer; and the kinds of frame that the chat's socket
/// sent, each as "frame TYPE PAYLOAD_TYPE" (`frame message_created text_message`), with its latest text.
std::map<std::string, std::string> Answered();

/// From now on every answer of that route has this body, with the status that it had. A frame of that kind is damaged
/// where the body differs from the latest good one, and keeps its own ids and times elsewhere.
void Spoil(std::string route, std::string body);

}  // namespace playtest::Replies

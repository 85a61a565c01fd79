#pragma once

#include <string>

namespace platform {

// A push message as the messaging service hands it to the game.
struct PushMessage {
    // Who sent it.
    std::string from;
    // True when the player opened the app by tapping it.
    bool notificationOpened = false;
    // The service's identifier of the message.
    std::string messageId;
};

}  // namespace platform

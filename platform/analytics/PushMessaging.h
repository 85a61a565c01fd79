#pragma once

#include <functional>
#include <string>

#include "platform/analytics/PushMessage.h"

namespace platform {

// Our own push-message service. It runs its own thread: the registration token and every
// message reach their handlers on that thread, never on the main one. A message handed in before
// anyone listens (the message the app was opened from, one sent from the command line) waits for
// the first message handler and then arrives after its delay. The token is a fresh random value
// per run; it is a secret of the device and is never logged.
class PushMessaging {
  public:
    // A handler of the registration token (sender, token).
    using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;
    // A handler of a message (sender, message).
    using MessageHandler = std::function<void(const std::string& sender, const PushMessage& e)>;

    // Adds a token handler; the token follows on the service's thread. Returns its id.
    static int AddTokenReceived(TokenHandler handler);
    // Adds a message handler; waiting messages follow on the service's thread. Returns its id.
    static int AddMessageReceived(MessageHandler handler);
    // Removes a handler; once this returns it is not running and will not run again.
    static void Remove(int id);
    // Hands a message to the service, delivered delay seconds after someone listens.
    static void Deliver(PushMessage message, double delaySeconds = 0);
    // Waits until nothing is due within the next moment (tests).
    static void Flush();
    // Stops the service's thread and forgets handlers and messages (tests, shutdown).
    static void Shutdown();
};

}  // namespace platform

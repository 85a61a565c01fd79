/*
 * Activates the social client shortly after creation, if the network is reachable.
 */
#include "services/SocialBridge.h"

#include "platform/net/Network.h"
#include "platform/social/SocialClient.h"

void SocialBridge::Awake() {
    Invoke("Init", INIT_DELAY, [this] { Init(); });
}

void SocialBridge::Init() {
    if (!platform::Network::IsReachable()) return;
    // A client that is not ready is activated from its Init callback instead.
    if (platform::SocialClient::IsInitialized()) {
        platform::SocialClient::ActivateApp();
    } else {
        platform::SocialClient::Init([] { platform::SocialClient::ActivateApp(); });
    }
}

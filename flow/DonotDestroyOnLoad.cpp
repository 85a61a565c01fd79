/*
 * Awake either registers this bundle as current or destroys the newcomer, and OnDestroy withdraws
 * the registration.
 */
#include "flow/DonotDestroyOnLoad.h"

#include "engine/core/GameObject.h"

void DonotDestroyOnLoad::Awake() {
    if (instance() && instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    MakeCurrent(this);
    gameObject()->DontDestroyOnLoad();
}

void DonotDestroyOnLoad::OnDestroy() {
    ForgetCurrent(this);
}

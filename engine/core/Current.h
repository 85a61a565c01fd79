#pragma once

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

// The current instance of a component class: the component makes itself current in its creation
// step and is forgotten when it is destroyed. A component that is one per scene (or one per run)
// derives from Current<itself>, so every one is reached the same way: instance() where its
// absence is normal and the caller carries on without it, Require() where the caller cannot do
// its work without it (then the absence is a logged error, and a stop in debug builds).
template <typename T>
class Current {
  public:
    // The current instance, or nullptr.
    static T* instance() { return current_; }

    // The current instance for a caller that needs it. When there is none, an error line names
    // the caller and the class, debug builds stop at an assertion, and the result is nullptr.
    static T* Require(std::string_view caller) {
        if (!current_) {
            Log::Error(std::string(caller) + ": no " + ClassName() + " is there");
            assert(!"a required current instance is missing");
        }
        return current_;
    }

  protected:
    // Makes the component the current instance (its creation step).
    static void MakeCurrent(T* component) { current_ = component; }
    // Forgets the component when it is the current instance (its destruction step).
    static void ForgetCurrent(const T* component) {
        if (current_ == component) current_ = nullptr;
    }

  private:
    static std::string ClassName() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        return out;
    }

    static inline T* current_ = nullptr;
};

}  // namespace engine

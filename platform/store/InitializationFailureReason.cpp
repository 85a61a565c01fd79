/*
 * Turns a failure reason into its fixed name.
 */
#include "platform/store/InitializationFailureReason.h"

namespace platform {

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            // AppNotKnown shares the final return, which also covers values outside the
            // enumeration. With no default case, compilers can warn about an enumerator missing
            // here.
            break;
    }
    return "AppNotKnown";
}

}  // namespace platform

#pragma once

namespace platform {

// The answer of the analytics service's dependency check; Available (0) means all are there.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name, as logged.
const char* DependencyStatusName(DependencyStatus status);

}  // namespace platform

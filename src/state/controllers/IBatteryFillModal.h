#pragma once

#include <string>

namespace Trelk::Core::inline Controllers {

/// The modal that offers power for a rewarded ad.
class IBatteryFillModal {
public:
    virtual ~IBatteryFillModal() = default;

    /// Opens it for the ad placement.
    virtual void Open(const std::string& placement) = 0;
    /// From the request until the modal is gone.
    virtual bool IsOpen() const = 0;
};

} // namespace Trelk::Core::inline Controllers

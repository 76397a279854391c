#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Trelk::Core::inline Models {

/// Names the ad unit of rewarded videos.
class IRewardedAdIdProvider {
public:
    virtual ~IRewardedAdIdProvider() = default;
    virtual std::string GetAdId() const = 0;
};

/// The configuration file's section on rewarded ads.
struct AppLovinConfiguration : IRewardedAdIdProvider {
    std::string GetAdId() const override { return AndroidUnitId; }

    /// How many failed loads in a row are tried again.
    int MaxRetryAttempts = 0;
    std::string AndroidUnitId;
    std::string IOSUnitId;
};
BOOST_DESCRIBE_STRUCT(AppLovinConfiguration, (), (MaxRetryAttempts, AndroidUnitId, IOSUnitId))

} // namespace Trelk::Core::inline Models

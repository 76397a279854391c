#pragma once

#include "platform/kits/Journal.h"
#include "platform/kits/RewardedAdKit.h"

#include <set>

namespace Trelk {

/// Has no videos: it notes each call in the journal "ads" and answers in the next frame, as it is scripted to.
class LocalRewardedAdKit : public IRewardedAdKit, public Owner {
public:
    enum class Viewing { Watched, ClosedEarly, FailsToDisplay };

    /// How many of the next loads fail.
    int FailingLoads = 0;
    Viewing NextViewing = Viewing::Watched;

    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return _ready.contains(unit); }
    void Show(const std::string& unit, const std::optional<std::string>& placement,
              const std::optional<std::string>& customData) override;

private:
    void FinishLoad(const std::string& unit);
    void FinishViewing(const std::string& unit, const std::string& placement, Viewing viewing);

    Journal _journal{"ads"};
    std::set<std::string> _ready;
};

} // namespace Trelk

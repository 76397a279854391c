#pragma once

#include "auth/models/LiteProfileModel.h"
#include "platform/engine/Component.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Views {

/// Keeps the ProfileRenderer on its node in step with one profile.
class ProfileView : public Component, public IInitializer<std::shared_ptr<LiteProfileModel>> {
public:
    bool IsInitialized() const override { return _profile != nullptr; }
    void Initialize(const std::shared_ptr<LiteProfileModel>& profile) override;

private:
    std::shared_ptr<LiteProfileModel> _profile;
    Lifetime _following{Life()};
};

} // namespace Trelk::Core::inline Views

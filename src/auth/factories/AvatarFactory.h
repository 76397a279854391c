#pragma once

#include "auth/views/profile/AvailableAvatarView.h"

namespace Trelk::Core::inline Factories {

struct AvatarPrefabs {
    Template AvailableAvatarViewPrefab;
};

/// Makes the choices of the profile editor.
class AvatarFactory {
public:
    AvatarFactory(AvatarPrefabs prefabs, Container& container) : _prefabs(std::move(prefabs)), _container(container) {}

    Ref<AvailableAvatarView> CreateAvailableAvatarView(const Node& parent) const {
        return _prefabs.AvailableAvatarViewPrefab.Instantiate<AvailableAvatarView>(_container, parent);
    }

private:
    AvatarPrefabs _prefabs;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories

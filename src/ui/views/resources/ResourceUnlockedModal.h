#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Views {

class RecipeTitleView;
class ResourceRenderer;

/// Celebrates a resource that the player can now make.
class ResourceUnlockedModal : public Component {
public:
    explicit ResourceUnlockedModal(SignalBus& signalBus);

    void Initialize(const std::string& symbol);

private:
    SignalBus& _signalBus;
    Child<RecipeTitleView> _recipeTitleView{this, "recipeTitleView"};
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
};

} // namespace Trelk::Core::inline Views

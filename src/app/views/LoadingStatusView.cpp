#include "app/utils/Loader.h"
#include "app/views/Layers.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Keeps the busy overlay up while a blocking request is pending.
class LoadingStatusView : public Component {
    void Awake() override {
        GetNode().SetSortingOrder(Layers::BusyOverlay);
        Loader::SubscribeRequestCountChanged(Life(), [this](int count) { _overlay->SetActive(count > 0); });
    }

    Child<> _overlay{this, "overlay"};
};

HALVORA_COMPONENT(LoadingStatusView);

} // namespace Trelk::Core::inline Views

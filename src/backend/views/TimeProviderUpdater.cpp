#include "backend/models/TimeProvider.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Moves the server's clock on between frames, so that all updates of one frame see the same instant.
class TimeProviderUpdater : public Component {
public:
    explicit TimeProviderUpdater(TimeProvider& timeProvider) : _timeProvider(timeProvider) {}

private:
    void Start() override { _timeProvider.UpdateNowTime(); }
    void LateUpdate() override { _timeProvider.UpdateNowTime(); }

    TimeProvider& _timeProvider;
};

HALVORA_COMPONENT(TimeProviderUpdater);

} // namespace Trelk::Core::inline Views

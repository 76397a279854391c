#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A burst of confetti that removes itself.
class KonfettiView : public Component {
    void Start() override;
};

} // namespace Trelk::Core::inline Views

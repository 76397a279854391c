#pragma once

#include "platform/reactive/Lifetime.h"

#include <functional>
#include <memory>
#include <string>

namespace Trelk::Core::inline Models {

class ResourceModel;

/// What the player's proficiency in a recipe's output takes off each of its inputs.
class IInputDiscount {
public:
    using Show = std::function<void(const std::shared_ptr<ResourceModel>&)>;

    virtual ~IInputDiscount() = default;

    /// Shows the input less the discount once the proficiency in `outputSymbol` is known, and again whenever its
    /// level changes, until `holder` ends.
    virtual void FollowAdjustedInput(const std::shared_ptr<ResourceModel>& input, const std::string& outputSymbol,
                                     Show show, const LifetimeToken& holder) = 0;
};

} // namespace Trelk::Core::inline Models

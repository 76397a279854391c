#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// The tutorial's state as the device keeps it: the name of the state.
struct TutorialDTO {
    std::string State;

    static constexpr JsonName JsonNames[] = {{"State", "State"}};
};
BOOST_DESCRIBE_STRUCT(TutorialDTO, (), (State))

} // namespace Trelk::Core::inline DTOs

#pragma once

#include <string>

namespace Trelk::Core::inline Views {

/// One resource that a flexible area could make, offered on the list to choose from.
class IAssignResourceButton {
public:
    virtual ~IAssignResourceButton() = default;

    virtual void Initialize(std::string symbol, std::string currentAreaSymbol, bool isSelected) = 0;
};

} // namespace Trelk::Core::inline Views

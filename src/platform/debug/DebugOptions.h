#pragma once

#include "platform/reactive/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Trelk {

/// What a field of the debug panel holds.
using DebugValue = std::variant<bool, int, float, std::string>;

/// One line of the debug panel: a field that reads and writes a property, or a button that runs an operation.
struct DebugOption {
    std::string Category;
    std::string Name;
    /// Empty for a button. The kind of the value it gives makes the field a toggle, a number or a text.
    std::function<DebugValue()> Get;
    std::function<void(const DebugValue&)> Set;
    /// Set for a button.
    std::function<void()> Press;
    /// The field shows dots in place of its text: for secrets.
    bool IsSecret = false;

    bool IsButton() const { return static_cast<bool>(Press); }
};

/// An object whose properties and operations the debug panel offers. It says which, explicitly.
class IDebugOptionContainer {
public:
    virtual ~IDebugOptionContainer() = default;

    virtual std::vector<DebugOption> Options() = 0;
};

/// The containers registered with the debug panel, in the order of their registration.
class DebugOptions {
public:
    /// Holds the container until it is removed.
    void Add(std::shared_ptr<IDebugOptionContainer> container);

    /// Every option of every container, in order.
    std::vector<DebugOption> All() const;
    /// The categories in the order in which they first appear.
    std::vector<std::string> Categories() const;

    Event<> Changed;

private:
    std::vector<std::shared_ptr<IDebugOptionContainer>> _containers;
};

/// A field's value as a number of that kind, or as its text; raises `std::invalid_argument` for a text that is no
/// such number.
DebugValue ParseDebugValue(const DebugValue& kind, const std::string& text);
std::string DebugValueText(const DebugValue& value);

} // namespace Trelk

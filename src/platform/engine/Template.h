#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk {

class Container;
struct InlineTemplate;

/// A QML file, or a `Component {}` inside one, from which nodes are made.
class Template {
public:
    Template() = default;
    /// "ui/modals/Confirmation" names assets/templates/ui/modals/Confirmation.qml.
    explicit Template(std::string name) : _name(std::move(name)) {}

    /// Whether there is such a file. A name that would lead out of the folder never exists.
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _inline || !_name.empty(); }
    bool operator==(const Template&) const = default;
    const std::string& Name() const { return _name; }

    /// Reads and compiles the file in the background. Already ended when that was done before.
    Task<> Load() const;

    /// Makes an instance, named "<name>(Clone)", as the last child of `parent`. `services` builds its components,
    /// which are awake and enabled on return; the instance goes when `services` does, at the latest.
    Node Instantiate(Container& services, const Node& parent) const;

    /// The same, returning the `T` that the instance's root carries.
    template <class T>
    Handle<T> Instantiate(Container& services, const Node& parent) const {
        const Node root = Instantiate(services, parent);
        if (!root.GetComponent<T>()) {
            root.Destroy();
        }
        return root.Require<T>();
    }

    /// A template is given to a component as its name or as an inline Component.
    static Template FromValue(const Value& value);

    const InlineTemplate* Inline() const { return _inline.get(); }

private:
    std::string _name;
    std::shared_ptr<InlineTemplate> _inline;
};

} // namespace Trelk

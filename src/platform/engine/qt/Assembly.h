#pragma once

#include "platform/engine/Component.h"

#include <QPointer>
#include <QQmlComponent>

namespace Trelk {

class Script;

/// A `Component {}` written inside a template.
struct InlineTemplate {
    QPointer<QQmlComponent> Source;
};

/// Puts an instance together in stages, so that a scene can run its installer between them.
/// An instance that is dropped before Wake is destroyed.
class Assembly {
public:
    /// Makes the items.
    Assembly(const Template& source, Container& services, const Node& parent);
    ~Assembly();

    const Node& Root() const { return _root; }

    /// Builds the first component of that class ahead of the others; null when there is none.
    std::shared_ptr<Component> Build(const std::type_info& type);
    /// Builds all components and sets their fields.
    void Inject();
    /// Wakes them all, then enables those that are active.
    void Wake();

    /// Brings to life the scripts that QML made by itself, in a Repeater or a Loader.
    static void AdoptStrays();

private:
    Assembly(Container& services, std::vector<QPointer<Script>> scripts);

    Container& _services;
    Node _root;
    std::vector<QPointer<Script>> _scripts;
    bool _awake = false;
};

} // namespace Trelk

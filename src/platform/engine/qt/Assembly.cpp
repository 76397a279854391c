/*
 * Brings a template to life in stages: the constructor makes its items and takes the scripts that
 * came with them, Inject builds and wires the components, and Wake starts them. AdoptStrays puts
 * scripts made elsewhere through the same last two stages, under the nearest container above them.
 * Scripts are held by QPointer, since one may be deleted between stages.
 */
#include "platform/engine/qt/Assembly.h"

#include "platform/engine/LifeCycle.h"
#include "platform/engine/qt/Runtime.h"
#include "platform/engine/qt/Script.h"

#include <QFileInfo>
#include <QQmlContext>

namespace Trelk {
namespace {

QQuickItem* MakeItems(QQmlComponent& source, QQuickItem& parent) {
    QQmlContext* context = source.creationContext() ? source.creationContext() : source.engine()->rootContext();
    std::unique_ptr<QObject> object(source.beginCreate(context));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        // Parented before completeCreate, so that bindings and Component.onCompleted already see
        // the parent.
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    // A beginCreate needs its completeCreate, so this runs even for an object that is no item,
    // which the throw below then deletes.
    if (object) {
        source.completeCreate();
    }
    if (!item || source.isError()) {
        throw TemplateError(fmt::format("{} gives no item: {}", source.url().fileName().toStdString(),
                                        source.errorString().toStdString()));
    }
    if (item->objectName().isEmpty()) {
        item->setObjectName(QFileInfo(source.url().path()).baseName());
    }
    return static_cast<QQuickItem*>(object.release());
}

Container* ServicesAbove(Node node) {
    while (node && !node.State().Services) {
        node = node.Parent();
    }
    return node ? node.State().Services : nullptr;
}

} // namespace

Assembly::Assembly(const Template& source, Container& services, const Node& parent) : _services(services) {
    // Empties the list of new scripts first, so that TakeNew below returns just those of this
    // template.
    AdoptStrays();
    _root = Node::Of(MakeItems(Runtime::Current().Compiled(source), parent.Item()));
    _scripts = Script::TakeNew();

    _root.State().Services = &services;
    // Whichever ends first takes care of the other: the container's end destroys the root, and the
    // root's end removes that hook.
    const auto withServices = services.Life().OnEnd([root = _root] { Tree::Current().DestroyNow(root); });
    _root.Life().OnEnd([withServices] { withServices.Dispose(); });
}

Assembly::Assembly(Container& services, std::vector<QPointer<Script>> scripts)
    : _services(services), _scripts(std::move(scripts)) {}

Assembly::~Assembly() {
    if (!_awake) {
        Tree::Current().DestroyNow(_root);
    }
}

std::shared_ptr<Component> Assembly::Build(const std::type_info& type) {
    for (const auto& script : _scripts) {
        if (script && *script->Type().Class == type) {
            return script->Build(_services);
        }
    }
    return nullptr;
}

void Assembly::Inject() {
    std::erase(_scripts, nullptr);
    for (const auto& script : _scripts) {
        script->Build(_services);
    }
    // A second pass, so that a field can refer to any component of this instance, whatever the
    // order of the scripts.
    for (const auto& script : _scripts) {
        script->Wire();
    }
}

void Assembly::Wake() {
    // Set before any component runs, so the destructor leaves the root alone even if a Wake
    // throws.
    _awake = true;
    // Every Wake comes before the first FollowActivity. The script is checked again each time, as
    // an earlier component may have destroyed it.
    for (const auto stage : {&LifeCycle::Wake, &LifeCycle::FollowActivity}) {
        for (const auto& script : _scripts) {
            if (const auto component = script ? script->Built() : nullptr) {
                stage(*component);
            }
        }
    }
}

void Assembly::AdoptStrays() {
    OrderedMap<Container*, std::vector<QPointer<Script>>> strays;
    for (const auto& script : Script::TakeNew()) {
        if (Container* services = ServicesAbove(Node::Of(script->Host()))) {
            if (!strays.Contains(services)) {
                strays.Add(services, {});
            }
            strays.Find(services)->push_back(script);
        }
    }
    for (const auto& [services, scripts] : strays) {
        Guarded([&] {
            Assembly assembly(*services, scripts);
            assembly.Inject();
            assembly.Wake();
        });
    }
}

} // namespace Trelk

/*
 * Turns the Script elements of QML templates into engine components. Each new script queues itself
 * in classBegin, and TakeNew hands the queue out, outermost first. Build must then run before
 * Wire, since Wire works on the component that Build made: it copies the declared QML properties
 * into the component's fields and checks the operation names that the template uses. From then on
 * call runs operations by name. Mistakes in a template end in Fail, which throws with the
 * template's file name and the script's type.
 */
#include "platform/engine/qt/Script.h"

#include "platform/engine/LifeCycle.h"
#include "platform/engine/qt/Conversions.h"
#include "platform/engine/qt/Tree.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlProperty>
#include <QRegularExpression>

namespace Trelk {
namespace {

std::vector<QPointer<Script>> newScripts;

/// The `id.call("Operation"` pairs that a template's source holds.
const QMultiHash<QString, QString>& CallsIn(const QUrl& file) {
    static QHash<QUrl, QMultiHash<QString, QString>> calls;
    // Each file is read once. Its entry is made before the file is opened, so a file that cannot
    // be opened keeps an empty set and is not tried again.
    if (!calls.contains(file)) {
        // In `shop.call("Buy", 3)` this captures shop and Buy. Only a double-quoted literal
        // matches, so a computed name is first looked up when the call runs.
        static const QRegularExpression call(R"re((\w+)\.call\("(\w+)")re");
        auto& found = calls[file];
        if (QFile source(file.toLocalFile()); source.open(QIODevice::ReadOnly)) {
            for (const auto& match : call.globalMatch(QString::fromUtf8(source.readAll()))) {
                found.insert(match.captured(1), match.captured(2));
            }
        }
    }
    return calls[file];
}

} // namespace

void Script::classBegin() {
    // Later the parent may be an inner item, when the host forwards its default property.
    _host = qobject_cast<QQuickItem*>(parent());
    newScripts.emplace_back(this);
}

std::vector<QPointer<Script>> Script::TakeNew() {
    auto scripts = std::exchange(newScripts, {});
    std::erase_if(scripts, [](const auto& script) { return script.isNull(); });
    // The sort is stable, so scripts at the same depth keep the order in which QML made them.
    std::ranges::stable_sort(scripts, {}, [](const auto& script) { return DepthOf(script->Host()); });
    return scripts;
}

void Script::Fail(std::string_view problem) const {
    const auto file = qmlContext(this)->baseUrl().fileName();
    throw TemplateError(fmt::format("{}, script {}: {}", file.toStdString(), _type.toStdString(), problem));
}

const ComponentType& Script::Type() const {
    try {
        return ComponentType::Named(_type.toStdString());
    } catch (const TemplateError& error) {
        // Thrown again through Fail, so that the message also names the template file.
        Fail(error.what());
    }
}

std::shared_ptr<Component> Script::Build(Container& services) {
    if (auto component = Built()) {
        return component;
    }
    if (!_host) {
        Fail("it must be written inside an item");
    }
    // If Make comes back to this script through its dependencies, the nested Build finds the flag
    // set and fails instead of recursing without end.
    if (std::exchange(_building, true)) {
        Fail("its dependencies lead back to it; break the cycle with Lazy<T>");
    }
    auto component = Type().Make(services);
    Tree::Current().Attach(Node::Of(_host), component);
    // Only a weak reference: the node's state owns the component, so Built turns null once that
    // state lets go of it.
    _component = component;
    return component;
}

void Script::Wire() const {
    AssignFields(*Built());
    CheckCalls();
}

void Script::AssignFields(const Component& component) const {
    const auto fields = LifeCycle::FieldsOf(component);
    std::vector<const Field*> given;
    // Starting past this class's own properties skips objectName and type, which leaves those that
    // the template declares.
    for (int index = staticMetaObject.propertyCount(); index < metaObject()->propertyCount(); ++index) {
        const std::string_view name = metaObject()->property(index).name();
        const auto field = std::ranges::find(fields, name, &Field::Name);
        if (field == fields.end()) {
            Fail(fmt::format("the component has no field \"{}\"", name));
        }
        const Value value = FromVariant(QQmlProperty::read(this, ToQt(name)));
        // A null value counts as not given: an optional field is left untouched, and a required
        // one is reported below.
        if (value.IsNull()) {
            continue;
        }
        try {
            (*field)->Assign(value);
        } catch (const std::exception& error) {
            Fail(fmt::format("field \"{}\": {}", name, error.what()));
        }
        given.push_back(*field);
    }
    for (const Field* field : fields) {
        if (field->Needed == Field::Need::Required && std::ranges::find(given, field) == given.end()) {
            Fail(fmt::format("the field \"{}\" is not set", field->Name));
        }
    }
}

void Script::CheckCalls() const {
    // Looking an id up is cheap, where asking a context for an object's id walks all of its ids: most templates call
    // nothing, and a list makes hundreds of their rows at once.
    const QQmlContext* context = qmlContext(this);
    const auto& calls = CallsIn(context->baseUrl());
    for (auto call = calls.begin(); call != calls.end(); ++call) {
        // Ids are resolved in this script's own context, so calls on other objects of the same
        // template are passed over here.
        if (context->objectForName(call.key()) == this) {
            OperationNamed(call.value().toStdString());
        }
    }
}

const ComponentType::Operation& Script::OperationNamed(std::string_view name) const {
    for (const auto& [known, operation] : Type().Operations) {
        if (known == name) {
            return operation;
        }
    }
    // Fail does not return, so no value is needed after it.
    Fail(fmt::format("the component has no operation \"{}\"", name));
}

void Script::call(const QString& operation, const QJSValue& first, const QJSValue& second) {
    const auto component = Built();
    if (!component || component->IsDestroyed()) {
        return;
    }
    Value::List arguments;
    // Parameters left out arrive as undefined and are dropped: `call("Buy")` passes an empty list,
    // `call("Buy", 3)` a list of one.
    for (const QJSValue& argument : {first, second}) {
        if (!argument.isUndefined()) {
            arguments.push_back(FromVariant(argument.toVariant()));
        }
    }
    // The name is looked up inside Guarded as well, so an unknown operation is handled like an
    // exception from the operation itself.
    Guarded([&] { OperationNamed(operation.toStdString())(*component, arguments); });
}

} // namespace Trelk

#pragma once

#include "platform/engine/Component.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace Trelk {

/// `Script { type: "…" }` in a template: puts a component on the item that it is written in. The properties that it
/// declares are the component's fields, read once when the instance is made.
class Script : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER _type)

public:
    using QObject::QObject;

    /// Runs one of the component's operations. What it throws is logged.
    Q_INVOKABLE void call(const QString& operation, const QJSValue& first = {}, const QJSValue& second = {});

    QQuickItem* Host() const { return _host; }
    const ComponentType& Type() const;

    /// Makes the component, the first time, and puts it on the node.
    std::shared_ptr<Component> Build(Container& services);

    /// Hands the component its fields, and checks the operations that the template calls.
    void Wire() const;

    /// Null before Build, and after the node's end.
    std::shared_ptr<Component> Built() const { return _component.lock(); }

    /// The scripts that QML has made since the last call, outermost first.
    static std::vector<QPointer<Script>> TakeNew();

private:
    void classBegin() override;
    void componentComplete() override {}

    void AssignFields(const Component& component) const;
    void CheckCalls() const;
    const ComponentType::Operation& OperationNamed(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    QString _type;
    QPointer<QQuickItem> _host;
    std::weak_ptr<Component> _component;
    bool _building = false;
};

} // namespace Trelk

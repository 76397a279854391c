/*
 * Lets QML ask for a text by key, through a look-up function that is handed in at construction.
 */
#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace Trelk {

/// `Texts` in templates.
class TextSource : public QObject {
    Q_OBJECT

public:
    using LookUp = std::function<std::string(std::string_view)>;

    explicit TextSource(LookUp lookUp) : _lookUp(std::move(lookUp)) {}

    Q_INVOKABLE QString get(const QString& key) const;

private:
    LookUp _lookUp;
};

} // namespace Trelk

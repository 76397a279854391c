/*
 * Looks up texts for templates; an empty key comes straight back.
 */
#include "platform/engine/qt/TextSource.h"

namespace Trelk {

QString TextSource::get(const QString& key) const {
    return key.isEmpty() ? key : QString::fromStdString(_lookUp(key.toStdString()));
}

} // namespace Trelk

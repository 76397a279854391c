/*
 * Registers the graphics items as QML types in one module, at version 1.0.
 */
#include "platform/graphics/qt/Graphics.h"

#include "platform/graphics/qt/LabelItem.h"
#include "platform/graphics/qt/MosaicItem.h"
#include "platform/graphics/qt/PlateItem.h"
#include "platform/graphics/qt/SpriteItem.h"

namespace Trelk {

void RegisterGraphics(QQmlEngine&) {
    // QML types belong to the whole process, so the static registers them on the first call only,
    // whichever engine is passed.
    [[maybe_unused]] static const bool once = [] {
        constexpr auto module = "Halvora.Graphics";
        qmlRegisterType<LabelItem>(module, 1, 0, "Label");
        qmlRegisterType<MosaicItem>(module, 1, 0, "Mosaic");
        qmlRegisterType<PlateItem>(module, 1, 0, "Plate");
        qmlRegisterType<SpriteItem>(module, 1, 0, "Sprite");
        return true;
    }();
}

} // namespace Trelk

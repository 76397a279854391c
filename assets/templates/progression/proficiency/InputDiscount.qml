import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."

RowLayout {
    spacing: 2

    Script { type: "InputResourceDiscountRenderer"; property Item resourceRenderer: glyph; property Item discount: share }

    ResourceGlyph { id: glyph; size: 30 }
    Small { id: share }
}

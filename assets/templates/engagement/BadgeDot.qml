import QtQuick
import Halvora.Engine
import Halvora.Kit

// A red dot with the sum of some counters; hidden while they are all 0.
Item {
    id: root

    // The names of the counters' kinds.
    property var types: []

    objectName: "Badge"
    implicitWidth: dot.implicitWidth
    implicitHeight: dot.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Script { type: "StaticBadgeTypesProvider"; property var badgeTypes: root.types }
    Script { type: "BadgeView"; property Item badgeObject: dot; property Item badgeCountText: dot.label }

    RedDot { id: dot; objectName: "Dot"; text: label.text }
}

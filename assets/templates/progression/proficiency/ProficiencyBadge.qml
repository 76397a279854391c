import QtQuick
import Halvora.Engine
import Halvora.Kit
import ".."

// The badge of a level around the resource's icon; the higher ones sparkle.
Item {
    id: root

    property real size: 76
    property bool showNext: false

    implicitWidth: size
    implicitHeight: size

    Script {
        type: "ProficiencyResourceBadgeView"
        property Item shadow: shadow
        property Item image: face
        property Item resourceRenderer: glyph
        property Item shineAnimation: shine
        property bool showNext: root.showNext
    }

    Icon { id: shadow; x: root.size * 0.02; y: root.size * 0.04; size: root.size; tint: Theme.ink; opacity: 0.22 }
    Icon { id: face; objectName: "Face"; size: root.size }
    ResourceGlyph { id: glyph; anchors.centerIn: parent; size: Math.round(root.size * 0.5) }
    Icon {
        id: shine
        x: root.size * 0.58
        y: root.size * 0.06
        size: Math.round(root.size * 0.36)
        scale: 0
        source: "effects/sparkle"

        SequentialAnimation {
            objectName: "Shine"
            loops: Animation.Infinite

            NumberAnimation { target: shine; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack }
            NumberAnimation { target: shine; property: "scale"; to: 0; duration: 450; easing.type: Easing.InQuad }
            PauseAnimation { duration: 1800 }
        }
    }
}

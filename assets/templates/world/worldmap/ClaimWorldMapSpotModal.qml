import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

Celebration {
    objectName: "ClaimWorldMapSpotModal"
    title: Texts.get("world_map.claim.title")
    festive: true

    Script { type: "ClaimWorldMapSpotModal" }

    Spotlit {
        Icon {
            anchors.centerIn: parent
            size: 170
            source: "icons/pin"

            Script { type: "ObjectRotator"; property real speed: 2.5; property real amplitude: 6 }
        }
    }

    Paragraph { size: Theme.heading; color: Theme.white; text: Texts.get("world_map.claim.body") }
}

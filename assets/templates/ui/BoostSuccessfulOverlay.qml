import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

Celebration {
    title: Texts.get("boost_successful_title")

    Spotlit {
        Icon {
            anchors.centerIn: parent
            size: 170
            source: "icons/boost"

            Script { type: "ObjectRotator"; property real speed: 3; property real amplitude: 7 }
        }
    }

    Paragraph { size: Theme.heading; color: Theme.white; text: Texts.get("boost_successful_body") }
}

import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Explains a page in three steps, whose texts are info_<topic>_1 to _3.
Celebration {
    id: root

    required property string topic
    required property var icons

    festive: false
    title: Texts.get("page_" + topic)

    Script {
        type: "ObjectEnablerAndScaler"
        property var objectsToEnable: [first.card, second.card, third.card]
        property real scaleDuration: 0.4
    }

    InfoStep { id: first; iconSource: root.icons[0]; text: Texts.get("info_" + root.topic + "_1") }
    InfoStep { id: second; iconSource: root.icons[1]; text: Texts.get("info_" + root.topic + "_2") }
    InfoStep { id: third; iconSource: root.icons[2]; text: Texts.get("info_" + root.topic + "_3") }
}

import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A player's portrait and name, for a row or the map. A tap opens their profile.
TapArea {
    id: root

    property real size: 44
    readonly property alias label: name

    implicitWidth: row.implicitWidth
    implicitHeight: size
    pressedScale: 0.97

    Script { type: "ProfileRenderer"; property Item avatarImage: portrait.image; property Item nameText: name }
    Script { type: "ProfileView" }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8

        AvatarFrame { id: portrait; size: root.size }
        Body { id: name; objectName: "Name"; Layout.fillWidth: true }
    }
}

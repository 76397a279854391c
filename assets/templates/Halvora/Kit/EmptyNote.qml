import QtQuick
import QtQuick.Layouts

// What a list shows while it has nothing.
ColumnLayout {
    property alias text: label.text
    property alias iconSource: picture.source
    readonly property alias label: label

    Layout.fillWidth: true
    spacing: 4

    Icon { id: picture; Layout.alignment: Qt.AlignHCenter; size: 96; source: "zibs/wave" }
    Paragraph { id: label; color: Theme.mute; size: Theme.small }
}

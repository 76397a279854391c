import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A fixed arrangement of research cards.
GridLayout {
    id: root

    // The layout that is shown in this one's place whenever it fits the account.
    property Item priority

    Layout.fillWidth: true
    columns: 4
    rowSpacing: 8
    columnSpacing: 8

    Script { type: "ResearchPageView"; property Item priority: root.priority }
}

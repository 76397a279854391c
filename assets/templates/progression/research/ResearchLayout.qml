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
    columns: 3
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap

    Script { type: "ResearchPageView"; property Item priority: root.priority }
}

import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The developers' panel: every registered option, under its category.
Modal {
    title: Texts.get("debug_panel_title")
    tone: Theme.night
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "DebugPanelView"
        property Item rows: list.rows
        property Component heading: Component { Section {} }
        property string row: "bots/DebugOptionRow"
    }

    ScrollList { id: list; objectName: "DebugOptions"; maximumHeight: 640; spacing: 6 }
}

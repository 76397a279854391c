import QtQuick
import Halvora.Engine

Item {
    anchors.fill: parent

    Script { type: "ZibHutUIView"; property Item progress: run }

    RunBar { id: run; image.source: "icons/hourglass" }
}

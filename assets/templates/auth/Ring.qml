import QtQuick
import Halvora.Engine
import Halvora.Kit

// Shows that an answer from outside is awaited.
Icon {
    id: root

    size: 72
    source: "icons/ring"
    fillMethod: Sprite.Radial
    fill: 0

    Script { type: "LoadingSpinner"; property Item spinner: root }
}

import QtQuick
import Halvora.World

// Rises around a building that an ad has sped up.
Particles {
    objectName: "BoostSparkles"
    x: parent.width / 2 - 110
    y: parent.height - 60
    width: 220
    height: 30
    visible: false
    sprites: ["effects/sparkle"]
    colors: ["#FF8AD0", "#FFFFFF"]
    size: 24
    rate: 8
    speed: 60
    endScale: 0.4
}

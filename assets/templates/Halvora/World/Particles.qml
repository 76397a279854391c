import QtQuick
import Halvora.Engine
import Halvora.Kit

// Throws sprites from anywhere in its rectangle. Times are in seconds, speeds in pixels and degrees a second.
Item {
    id: root

    property var sprites: []
    property var colors: []
    property real size: 16
    property bool playOnShow: true
    property bool looping: true
    // How long a single play emits at `rate`, after its `burst`.
    property real duration: 0
    property int burst: 0
    property real rate: 2
    property real lifetime: 1.5
    // Degrees, counter-clockwise from the right.
    property real direction: 90
    property real spread: 20
    property real speed: 30
    property point gravity: Qt.point(0, 0)
    property real startScale: 1
    property real endScale: 1
    property real spin: 0

    function play() { system.call("Play") }
    function stop() { system.call("Stop") }

    Script {
        id: system

        type: "ParticleSystem"
        property Component look: Component { Sprite { width: root.size; height: root.size; opacity: 0 } }
        property var sprites: root.sprites
        property var colors: root.colors
        property bool playOnShow: root.playOnShow
        property bool looping: root.looping
        property real duration: root.duration
        property int burst: root.burst
        property real rate: root.rate
        property real lifetime: root.lifetime
        property real direction: root.direction
        property real spread: root.spread
        property real speed: root.speed
        property point gravity: root.gravity
        property real startScale: root.startScale
        property real endScale: root.endScale
        property real spin: root.spin
    }
}

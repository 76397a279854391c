pragma Singleton
import QtQuick

// The palette, type sizes, measures and timings of the game's look.
QtObject {
    readonly property color ink: "#3A2650"
    readonly property color night: "#523A75"
    readonly property color dusk: "#6C50A0"
    readonly property color mute: "#7C6789"
    readonly property color white: "#FFFFFF"
    readonly property color cream: "#FFF7E6"
    readonly property color oat: "#F6E4C3"
    readonly property color edge: "#E3C79C"
    readonly property color mist: "#E9DFFB"

    readonly property color leaf: "#5FC845"     // confirms
    readonly property color honey: "#FFC43D"    // costs and rewards
    readonly property color sky: "#4FB8F5"      // navigates
    readonly property color teal: "#1FB5A6"     // selects
    readonly property color lilac: "#9678E8"    // experience
    readonly property color berry: "#E83E9C"    // boosts
    readonly property color coral: "#F9694F"    // closes
    readonly property color disabled: "#B9AFC6"

    readonly property color good: "#238636"     // text on light surfaces
    readonly property color bad: "#D9273E"
    readonly property color alert: "#F5384F"    // the red dot
    readonly property color dim: "#B3281840"
    // An increase, on a pale Leaf pill.
    readonly property color gain: mix(leaf, white, 0.78)
    readonly property color gainText: shade(leaf)
    // A change for the worse, on a pale Coral pill.
    readonly property color loss: mix(coral, white, 0.78)
    readonly property color lossText: shade(coral)

    readonly property color grass: "#A3D963"
    readonly property color cliff: "#E39A70"
    readonly property color water: "#48CBDD"
    readonly property color wall: "#FFF0D2"
    readonly property color stone: "#C3B8DA"
    readonly property color wood: "#CF8A50"

    readonly property int title: 30
    readonly property int heading: 24
    readonly property int body: 18
    readonly property int small: 16
    readonly property int caption: 13
    readonly property font inputFont: Qt.font({ family: "Quicksand", bold: true, pixelSize: 21 })

    readonly property int margin: 20
    readonly property int gap: 10
    readonly property int touch: 44
    readonly property int column: 540
    readonly property int modalWidth: 480
    readonly property int hudHeight: 116
    readonly property int navigationHeight: 76

    readonly property int pressTime: 70
    readonly property int releaseTime: 160
    readonly property int openTime: 240
    readonly property int closeTime: 140
    readonly property int pageTime: 320

    function mix(from: color, to: color, amount: real): color {
        return Qt.tint(from, Qt.alpha(to, amount))
    }

    // A tone as the background of a card or a pill.
    function pale(tone: color): color {
        return mix(tone, white, 0.84)
    }

    // A tone on the side away from the light.
    function shade(tone: color): color {
        return Qt.rgba(tone.r * 0.62, tone.g * 0.6, tone.b * 0.74, tone.a)
    }
}

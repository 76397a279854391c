import QtQuick
import Halvora.Engine

Item {
    Script { type: "AudioSource"; property string clip: "music"; property real volume: 0.5 }
}

import QtQuick
import Halvora.Engine

Item {
    Script { type: "AudioSource"; property real volume: 0.8 }
    Script { type: "DestroyAfterSound" }
}

import QtQuick
import Halvora.Graphics

// Text on art or on colour.
Label {
    size: Theme.small
    color: Theme.white
    outlined: true
    horizontalAlignment: Text.AlignHCenter
}

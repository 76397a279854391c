import QtQuick
import Halvora.Graphics

// The name of a modal or a page.
Label {
    size: Theme.title
    color: Theme.white
    outlined: true
    horizontalAlignment: Text.AlignHCenter
}

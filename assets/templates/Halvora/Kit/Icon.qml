import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// A square sprite that keeps its size in a layout.
Sprite {
    property real size: 32

    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}

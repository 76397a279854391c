import QtQuick

// A disc with one icon.
Button {
    property real size: 48

    implicitWidth: size
    implicitHeight: size
    horizontalPadding: 0
    round: true
    iconSize: Math.round(size * 0.58)
}

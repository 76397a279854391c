import QtQuick
import QtQuick.Shapes

// A glow around x and y; with a cone below 360 degrees, a beam that points up and turns with `rotation`.
Item {
    id: light

    property color color: "white"
    property real innerRadius: 0
    property real outerRadius: 100
    property real intensity: 0.4
    property real cone: 360
    property bool lit: true

    Shape {
        visible: light.lit
        opacity: light.intensity

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerRadius: light.outerRadius

                GradientStop { position: Math.min(0.99, light.innerRadius / light.outerRadius); color: light.color }
                GradientStop { position: 1; color: Qt.alpha(light.color, 0) }
            }

            PathAngleArc {
                moveToStart: false
                radiusX: light.outerRadius
                radiusY: light.outerRadius
                startAngle: -90 - light.cone / 2
                sweepAngle: light.cone
            }
        }
    }
}

import QtQuick
import Halvora.Kit
import Halvora.World

// A zib on its feet. A path follower sets what it does, and `beat` moves its limbs.
Item {
    id: root

    property string colour: "coral"
    property int beat
    property int moveX: 1
    property bool isMoving: false
    property bool isHammering: false
    // What it does where a worker hammers.
    property var stopPoses: ["hammer_1", "hammer_2"]

    readonly property var poses: isMoving ? ["walk_1", "walk_2"] : stopPoses

    Prop {
        y: root.isMoving && root.beat % 2 ? -2 : 0
        source: `zibs/${root.colour}_${root.poses[root.beat % 2]}`
        mirror: root.moveX < 0
    }
}

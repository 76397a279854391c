import QtQuick
import Halvora.World

// The drawing of one plot's belt: "feeder", "last" or "long". Counting `frame` up moves its slats.
Item {
    id: root

    property string run
    property int frame

    Repeater {
        model: 4

        Prop {
            required property int index

            source: `terrain/belt_${root.run}_${index}`
            opacity: root.frame % 4 === index ? 1 : 0
        }
    }
}

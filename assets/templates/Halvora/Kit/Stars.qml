import QtQuick

// A still row of stars; `value` may end in a half.
Row {
    id: root

    property int count: 5
    property real value: 0
    property real size: 28

    Repeater {
        model: root.count

        Icon {
            required property int index

            size: root.size
            source: "icons/star_empty"

            Icon { size: root.size; source: "icons/star"; fill: root.value - parent.index }
        }
    }
}

import QtQuick
import Halvora.Kit

// The frame that the modals of factories and mines share: a title with the level on its star.
Modal {
    id: root

    readonly property alias level: star.label

    spacing: 6
    header.objectName: "Title"
    titleLabel.objectName: "Name"

    LevelStar {
        id: star

        objectName: "LevelStar"
        parent: root.header
        x: 6
        y: 66
        size: 70
        onTextChanged: pop.restart()

        NumberAnimation { id: pop; target: star; property: "scale"; from: 1.5; to: 1; duration: 420; easing.type: Easing.OutBack }
    }
}

import QtQuick
import Halvora.Engine
import Halvora.Kit

Body {
    id: root
    objectName: "Name"

    Script { type: "ResourceNameRenderer"; property Item symbolText: root }
}

import QtQuick
import Halvora.Engine
import Halvora.Kit

// A resource's icon alone, at full strength whatever its amount.
Icon {
    id: root

    Script { type: "ResourceRenderer"; property Item image: root; property bool applyOpacityToImage: false }
}

import QtQuick
import Halvora.Engine
import Halvora.Kit

Item {
    z: y

    Script { type: "ConveyorBeltResourceView"; property Item resourceRenderer: icon }

    Icon { id: icon; objectName: "Icon"; size: 28 }
}

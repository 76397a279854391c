import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// The land around one masterpiece: the build in the middle with its chest, the bases of the leading players
// with their belts, the player's own base below, and the earlier masterpieces on the terrace above.
// It stands far from the town, where the camera's masterpiece view looks.
Item {
    id: root

    // "" for the town's grounds, "_blossom" or "_frost" for an event's.
    property string flora: ""
    property color sky: "#2F8560"

    objectName: "MasterpieceMap"
    x: 20000
    y: 9000

    Script {
        type: "WorldMapView"
        property Item basesParent: bases
        property Item previousMasterpiecesParent: previous
        property Item currentMasterpieceView: current
        property Item currentMasterpieceRewardView: chest
    }

    Rectangle { x: -1400; y: -1700; width: 2800; height: 3000; color: root.sky }
    Sprite { x: -1080; y: -620; width: 2160; height: 1250; mode: Sprite.Tile; source: "terrain/grass" + root.flora }
    Sprite { x: -1080; y: -900; width: 2160; height: 150; mode: Sprite.Tile; source: "terrain/forest_edge" + root.flora }
    Sprite { x: -1080; y: -668; width: 2160; height: 48; mode: Sprite.Tile; source: "terrain/cliff" + root.flora }
    Sprite { x: -1080; y: 630; width: 2160; height: 130; mode: Sprite.Tile; source: "terrain/shore" + root.flora }

    Repeater {
        model: [[-300, -360, "tree"], [300, -380, "tree"], [-280, 40, "bush"], [290, 60, "bush"], [-120, 330, "tree"],
                [140, 350, "bush"], [-300, 420, "tree"], [300, 420, "tree"], [0, -300, "bush"]]

        Prop {
            required property var modelData

            x: modelData[0]
            y: modelData[1]
            source: "scenery/" + modelData[2] + (root.flora === "_frost" ? "_frost" : "")
        }
    }

    // Close enough together that the outer ones and their names stay on a narrow screen, and low enough that the
    // HUD and the page's info button stand above them.
    Item {
        id: previous

        y: -340

        MapPreviousMasterpiece { index: 0; x: -70 }
        MapPreviousMasterpiece { index: 1; x: 70 }
        MapPreviousMasterpiece { index: 2; x: -215 }
        MapPreviousMasterpiece { index: 3; x: 215 }
    }

    MapMasterpiece { id: current; y: 70 }
    MapChest { id: chest; x: 176; y: 56; z: current.z + 1 }

    Item {
        id: bases

        MapBase { position: 0; y: 380; beltEnd: Qt.point(0, -210) }
        MapBase { id: base1; position: 1; x: -200; y: -180; beltEnd: Qt.point(130, 190)
            Script { type: "FakeResourceConveyorView"; property Item conveyorBelt: base1.belt }
        }
        MapBase { id: base2; position: 2; x: 200; y: -180; beltEnd: Qt.point(-130, 190)
            Script { type: "FakeResourceConveyorView"; property Item conveyorBelt: base2.belt }
        }
        MapBase { id: base3; position: 3; x: -220; y: 240; beltEnd: Qt.point(140, -150)
            Script { type: "FakeResourceConveyorView"; property Item conveyorBelt: base3.belt }
        }
        MapBase { id: base4; position: 4; x: 220; y: 240; beltEnd: Qt.point(-140, -150)
            Script { type: "FakeResourceConveyorView"; property Item conveyorBelt: base4.belt }
        }
    }
}

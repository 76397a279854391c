import QtQuick
import Halvora.Engine
import Halvora.Kit

// Above the busy overlay, which is often up while a wallet is asked.
Item {
    anchors.fill: parent
    z: 35

    Script { type: "WalletApprovalCanvas"; property string sheet: "auth/ApprovalSheet" }
}

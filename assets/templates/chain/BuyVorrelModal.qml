import QtQuick
import Halvora.Kit

// Vorrel is sold by the piece: one at a time, whatever the fields say.
BuyTokensModal {
    objectName: "BuyVorrelModal"
    byThePiece: true
    tone: Theme.lilac
    buyCaption: Texts.get("chain.buy_one")
}

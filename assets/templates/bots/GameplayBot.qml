import QtQuick
import Halvora.Engine

// The object that the debug panel's bot switch makes: the bots that play the town while it is active.
Item {
    objectName: "GameplayBot"

    Script { type: "BotStartMines" }
    Script { type: "BotStartsFactories" }
    Script { type: "BotClaimResources"; property string botName: "ClaimBot" }
}

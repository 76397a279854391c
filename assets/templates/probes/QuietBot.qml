import QtQuick
import Halvora.Engine

// A mine bot that its template tells to keep quiet.
Item {
    objectName: "QuietBot"

    Script { type: "BotStartMines"; property bool doLog: false }
}

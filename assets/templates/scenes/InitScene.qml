import QtQuick
import Halvora.Engine
import "../app"

TitleScreen {
    Script { type: "ProjectInitializer" }
}

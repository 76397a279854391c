import Halvora.Engine
import Halvora.Widgets

// The player's UID, to copy.
CopyText {
    objectName: "PlayerId"
    caption: Texts.get("profile.player_id")

    Script { type: "PlayerIdView" }
}

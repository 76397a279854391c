import Halvora.Engine

CopyRow {
    objectName: "PlayerId"
    caption: Texts.get("profile.player_id")

    Script { type: "PlayerIdView" }
}

import ".."

MasterpieceVisual { skin: "lantern" }

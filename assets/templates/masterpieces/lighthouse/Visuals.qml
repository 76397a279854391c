import ".."

MasterpieceVisual { skin: "lighthouse" }

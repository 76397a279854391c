import ".."

MasterpieceVisual { skin: "palace" }

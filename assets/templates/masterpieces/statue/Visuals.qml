import ".."

MasterpieceVisual { skin: "statue" }

import ".."

MasterpieceVisual { skin: "windmill" }

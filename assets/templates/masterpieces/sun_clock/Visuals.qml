import ".."

MasterpieceVisual { skin: "sun_clock" }

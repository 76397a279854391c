// What a masterpiece looks like when its own drawings are not known.
MasterpieceVisual { skin: "statue" }

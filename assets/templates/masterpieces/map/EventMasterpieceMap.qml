// The grounds of an event's masterpiece: in bloom, under a lantern-lit sky.
MasterpieceMap { flora: "_blossom"; sky: "#523A75" }

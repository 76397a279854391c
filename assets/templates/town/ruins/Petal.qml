import Halvora.World

Prop { source: "town/ruin_mine" }

import "parts"

Producer {
    symbol: "lava"
    chimneys: [[-3, -65]]

    Puffs { effect: "ember" }
}

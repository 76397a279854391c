import "parts"

Producer {
    symbol: "glass"
    chimneys: [[31, -72]]
}

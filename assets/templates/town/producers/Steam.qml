import "parts"

Producer {
    symbol: "steam"
    chimneys: [[-1, -85]]
}

import "parts"

Producer {
    symbol: "copper"
    chimneys: [[-15, -72]]
}

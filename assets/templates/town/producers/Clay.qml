import "parts"

Producer {
    symbol: "clay"
    chimneys: [[16, -63]]
}

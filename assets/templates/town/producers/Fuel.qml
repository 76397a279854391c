import "parts"

Producer {
    symbol: "fuel"
    chimneys: [[-3, -92]]
}

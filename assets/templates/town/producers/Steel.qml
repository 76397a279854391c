import "parts"

Producer {
    symbol: "steel"
    chimneys: [[32, -77], [22, -39]]
}

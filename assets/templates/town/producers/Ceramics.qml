import "parts"

Producer {
    symbol: "ceramics"
    chimneys: [[-52, -59]]
}

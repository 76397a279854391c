import "parts"

Producer {
    symbol: "mud"
    chimneys: [[-17, -72]]
}

import "parts"

Producer {
    symbol: "heat"
    chimneys: [[33, -62], [-6, -73]]
}

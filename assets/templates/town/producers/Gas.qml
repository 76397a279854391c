import "parts"

Producer {
    symbol: "gas"

    Puffs { effect: "bubble" }
}

import "parts"

Producer {
    symbol: "oxygen"

    Puffs { effect: "bubble" }
}

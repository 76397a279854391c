import "parts"

Producer {
    symbol: "algae"

    Puffs { effect: "bubble" }
}

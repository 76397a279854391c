import "parts"

Producer {
    symbol: "crystal"

    Puffs { effect: "sparkle" }
}

import "parts"

Producer {
    symbol: "screws"

    Puffs { effect: "sparkle" }
}

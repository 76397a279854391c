import "parts"

Producer {
    symbol: "stone"

    Puffs { effect: "dust" }
}

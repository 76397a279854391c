import "parts"

Producer {
    symbol: "earth"

    Puffs { effect: "dust" }
}

import "parts"

Producer {
    symbol: "cement"

    Puffs { effect: "dust" }
}

import "parts"

Producer {
    symbol: "sand"

    Puffs { effect: "dust" }
}

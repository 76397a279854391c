import "parts"

Producer {
    symbol: "petal"

    Puffs { effect: "petal" }
}

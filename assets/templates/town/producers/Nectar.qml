import "parts"

Producer {
    symbol: "nectar"

    Puffs { effect: "petal" }
}

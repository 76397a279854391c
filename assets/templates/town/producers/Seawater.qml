import "parts"

Producer {
    symbol: "seawater"

    Puffs { effect: "drop" }
}

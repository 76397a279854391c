import "parts"

Producer {
    symbol: "oil"

    Puffs { effect: "pellet" }
}

import "parts"

CreatureHut {
    symbol: "water"

    Puffs { effect: "drop" }
}

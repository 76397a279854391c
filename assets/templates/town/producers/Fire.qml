import "parts"

CreatureHut {
    symbol: "fire"

    Puffs { effect: "ember" }
}

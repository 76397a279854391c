import "parts"

Producer {
    symbol: "lantern"

    Puffs { effect: "ember" }
}

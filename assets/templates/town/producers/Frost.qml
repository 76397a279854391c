import "parts"

Producer {
    symbol: "frost"

    Puffs { effect: "snowflake" }
}

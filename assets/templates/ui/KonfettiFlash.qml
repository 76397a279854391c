import Halvora.Engine

Confetti {
    Script { type: "KonfettiView" }
}

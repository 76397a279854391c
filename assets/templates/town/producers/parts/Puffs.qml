import Halvora.World

// Bits of the product that a building without a chimney gives off.
Particles {
    property string effect: "dust"

    x: -26
    y: -62
    width: 52
    height: 18
    sprites: ["effects/" + effect]
    size: 14
    rate: 2.5
    lifetime: 1.4
    spread: 50
    speed: 20
    endScale: 0.7
    spin: 60
}

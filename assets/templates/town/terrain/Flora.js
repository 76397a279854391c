.pragma library

// What grows on each kind of land, for Scenery. `skin` is the suffix of its terrain drawings.
const flowers = ["flower_white", "flower_pink", "flower_yellow", "tuft"]

const meadow = { skin: "", tree: ["tree", "blossom", "tree_autumn", "pine"], bush: ["bush", "bush_berries", "rock"], flower: flowers }
const riverside = { skin: "", tree: ["tree", "tree", "blossom"], bush: ["reeds", "bush", "mushrooms"], flower: flowers }
const cinder = { skin: "", tree: ["tree_autumn", "tree_autumn", "pine"], bush: ["rock", "stump", "bush_berries"], flower: ["flower_yellow", "tuft"] }
const lagoon = { skin: "", tree: ["blossom", "tree"], bush: ["reeds", "crystals", "bush"], flower: ["flower_pink", "flower_white"] }
const iron = { skin: "", tree: ["pine", "tree_autumn", "tree"], bush: ["crates", "rock", "stump"], flower: ["tuft", "flower_white"] }
const highland = { skin: "", tree: ["pine", "pine", "pine_frost"], bush: ["rock", "crystals", "mushrooms"], flower: ["tuft", "flower_white"] }
const blossom = { skin: "_blossom", tree: ["blossom", "blossom", "lantern_pole"], bush: ["bush_berries", "mushrooms"], flower: ["flower_pink", "flower_white"] }
const frost = { skin: "_frost", tree: ["pine_frost", "tree_frost"], bush: ["bush_frost", "crystals", "snowman"], flower: ["flower_white"] }

// Spots for a wood that covers the rectangle loosely, `gap` apart.
function wood(left, top, width, height, gap, seed) {
    const spots = []
    let draws = seed * 97
    const jitter = () => Math.abs(Math.sin(++draws * 12.9898) * 43758.5453) % 1 - 0.5
    for (let y = 0, row = 0; y <= height; y += gap * 0.7, ++row) {
        for (let x = row % 2 * gap / 2; x <= width; x += gap) {
            const kind = jitter() > -0.2 ? "tree" : "bush"
            spots.push([left + x + jitter() * gap * 0.4, top + y + jitter() * gap * 0.3, kind, 1.1 + jitter() * 0.4])
        }
    }
    return spots
}

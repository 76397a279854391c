.pragma library

// The town's measures, in world pixels. Each land plot is a column of four terraces, with its middle on x = 0.
// The lowest ground, where the base stands, begins at y = 0.
const columnWidth = 560
const terraces = 4
const terraceHeight = 280
const top = -terraces * terraceHeight
const shore = 770
const streamX = 252

// On a terrace: the plots count leftwards from the storage.
const plotPitch = 123
const storageX = 164
const footY = 150
// From a building's foot: up to the middle of its slot, and down to the belt.
const slotRise = 36
const beltDrop = 50

// Where the camera shows the first terrace just below the HUD.
const firstViewY = top + 352

function terraceTop(row) {
    return top + row * terraceHeight
}

function plotX(index) {
    return storageX - (index + 1) * plotPitch
}

// A height of the plane as the camera's z.
function depth(y) {
    return -y / 100 * Math.SQRT2
}

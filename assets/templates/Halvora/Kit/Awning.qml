import QtQuick
import Halvora.Graphics

// The scalloped head of a modal or a page.
Plate {
    color: Theme.teal
    shine: 0.24
    radius: 0
    scallops: 40
    lip: 3
    shadow: 4
}

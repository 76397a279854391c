import QtQuick

// A sunken area that groups things on a panel or a card.
Card {
    color: Theme.oat
    outline: 0
    lip: 0
}

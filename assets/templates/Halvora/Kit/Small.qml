import Halvora.Graphics

Label {
    size: Theme.small
}

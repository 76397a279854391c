import Halvora.Graphics

Label {
    size: Theme.body
}

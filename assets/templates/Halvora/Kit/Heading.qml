import Halvora.Graphics

Label {
    size: Theme.heading
}

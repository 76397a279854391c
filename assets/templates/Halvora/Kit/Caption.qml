import Halvora.Graphics

Label {
    size: Theme.caption
    minimumSize: 11
    color: Theme.mute
}

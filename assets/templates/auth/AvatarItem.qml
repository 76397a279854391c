import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// An avatar as a reward.
AvatarPicture {
    id: root

    size: 64

    Script { type: "RewardItemHighlightView"; property Item highlight: highlight; property Item notHighlighted: plain }

    Item { id: plain }
    // A ring over the frame: the portrait stays as it is.
    RewardHighlight { id: highlight; round: true; color: "transparent" }
}

import QtQuick
import Verdona
import "../../controls"

// Drops out of the top bar, below the city hall.
NodeItem {
    id: toast

    onVisibleChanged: if (visible) drop.restart()

    Panel {
        id: panel
        x: Theme.width - width - 10
        width: 260
        height: 74
        color: Theme.night

        Sprite { id: star; x: 8; y: 8; width: 54; height: 54; name: "icons/star" }
        GameText { node: toast.node.child("levelText"); anchors.centerIn: star; role: Theme.Label }
        GameText { node: toast.node.child("titleText"); x: 68; y: 6; width: 180; height: 24; role: Theme.Label; size: 17; align: Text.AlignLeft }
        GameText {
            node: toast.node.child("amountText")
            x: 68
            y: 30
            width: 180
            height: 32
            role: Theme.Amount
            align: Text.AlignLeft
            baseColor: Theme.gold
            text: "<sprite=59>+" + node.text
        }
        NumberAnimation on y { id: drop; from: 0; to: Theme.topBarHeight + 6; duration: 260; easing.type: Easing.OutBack }
    }
}

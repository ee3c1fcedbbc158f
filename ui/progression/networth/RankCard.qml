import QtQuick
import Verdona
import "../../controls"

// A rank still to be reached, and the investments that it unlocks.
Panel {
    id: card

    width: 516
    height: unlocks.y + unlocks.height + 16
    color: current.visible ? "#ffe9a8" : Theme.paper

    Sprite { x: 10; y: 5; width: 46; height: 46; name: current.visible ? "icons/star" : "icons/lock" }
    GameText { node: card.node.child("rankTitle"); x: 64; y: 10; width: 270; height: 36; size: 24; align: Text.AlignLeft }
    GameText { node: card.node.child("goalText"); x: 340; y: 10; width: 162; height: 36; size: 22; align: Text.AlignRight }
    GameText { id: current; node: card.node.child("currentText"); x: 16; y: 50; width: 484; height: 26; size: 18; align: Text.AlignLeft; text: node.text.replace(/<color[^>]*>/, "") }
    Column {
        id: unlocks
        x: 14
        y: current.visible ? 80 : 54
        spacing: 6

        NodeRepeater {
            node: card.node.child("unlocks")
            delegate: UnlockCard { required node; width: 488 }
        }
    }
}

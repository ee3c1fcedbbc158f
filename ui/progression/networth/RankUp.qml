import QtQuick
import Verdona
import "../../controls"

// The old title gives way to the new one; then come the unlocks and the chest.
NodeItem {
    id: window

    onVisibleChanged: if (visible) entrance.restart()

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Rays { anchors.centerIn: newRank; width: 460; opacity: 0.6 }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 70; color: Theme.gold; text: Theme.term("Rank Up") }
    GameText { node: window.node.child("oldRankText"); x: 30; y: 168; width: 480; height: 40; role: Theme.Heading; baseColor: Theme.grey }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 214; width: 52; height: 52; rotation: 90; name: "icons/arrow_right" }
    GameText { id: newRank; node: window.node.child("newRankText"); x: 30; y: 272; width: 480; height: 76; role: Theme.Title; size: 54; baseColor: Theme.gold }
    RankUpReveal {
        node: window.node.child("cardGroup")
        y: 390

        GameText { width: 420; role: Theme.Label; text: Theme.term("unlocks") }
        NodeRepeater {
            node: window.node.child("cardGroup")
            delegate: UnlockCard { required node; width: 420 }
        }
    }
    RankUpReveal {
        node: window.node.child("rewardGroup")
        y: 570

        GameText { width: 420; role: Theme.Label; text: Theme.term("rewards") }
        GameImage { node: window.node.child("chestIcon"); x: 115; width: 190; height: 190 }
        GameButton { node: window.node.child("collectButton"); x: 80; width: 260; height: 66; size: 26; text: Theme.term("COLLECT") }
    }
    SequentialAnimation {
        id: entrance
        running: true

        PropertyAction { target: newRank; property: "scale"; value: 0 }
        NumberAnimation { target: ribbon; property: "y"; from: -80; to: 70; duration: 350; easing.type: Easing.OutBack }
        NumberAnimation { target: newRank; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
}

import QtQuick
import Verdona
import "../controls"

// One tier: its rank, what it holds, and a claim button or a check mark.
Panel {
    id: row

    width: 516
    height: 132
    color: claim.visible ? "#ffe08a" : Theme.paper
    radius: 14
    lip: 5

    Sprite { x: 10; y: 8; width: 48; height: 48; name: "icons/trophy" }
    GameText { node: row.node.child("rankText"); x: 64; y: 10; width: 220; height: 44; role: Theme.Heading; size: 28; align: Text.AlignLeft }
    NodeItem {
        node: row.node.child("checkMark")
        x: row.width - 64
        y: 8
        width: 52
        height: 52

        Sprite { anchors.fill: parent; name: "icons/check" }
    }
    GameButton { id: claim; node: row.node.child("claimButton"); x: row.width - 176; y: 8; width: 164; height: 52; size: 20; text: Theme.term("SocialClaim"); Pulse on scale { running: claim.visible } }
    Row {
        x: 12
        y: 70
        spacing: 6

        NodeRepeater {
            node: row.node.child("contents")
            delegate: RankRewardGroup { required node }
        }
    }
}

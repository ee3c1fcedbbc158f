import QtQuick
import Verdona
import "../controls"

// A friend, with their level, and the referral to claim once they have added the player back.
Panel {
    id: card

    width: 400
    height: 64
    color: claim.visible ? "#ffe08a" : Theme.paper
    radius: 12
    lip: 4

    Well {
        x: 8
        y: 8
        width: 48
        height: 48
        radius: 10

        GameText { node: card.node.child("levelText"); anchors.fill: parent; role: Theme.Label; size: 20 }
    }
    GameText { node: card.node.child("nameText"); x: 66; y: 10; width: 190; height: 44; size: 21; align: Text.AlignLeft }
    GameButton { id: claim; node: card.node.child("claimButton"); x: 262; y: 8; width: 130; height: 48; size: 18; text: Theme.term("SocialClaim") }
    NodeItem {
        node: card.node.child("checkMark")
        x: card.width - 56
        y: 8
        width: 48
        height: 48

        Sprite { anchors.fill: parent; name: "icons/check" }
    }
}

import QtQuick
import Verdona
import "../controls"

// One tier: its title and subtitle, and the player's or a leader's name, points and place.
Panel {
    id: row
    readonly property bool lit: node.traits.player ?? false

    width: 516
    height: 76
    color: lit ? Theme.orange : Theme.paper

    GameText {
        node: row.node.child("rankTitleText")
        x: 14; y: 8; width: 130; height: 34
        role: row.lit ? Theme.Heading : Theme.Body
        size: 26
        align: Text.AlignLeft
    }
    GameText {
        node: row.node.child("subTitleText")
        x: 14; y: 44; width: 132; height: 22
        role: row.lit ? Theme.Label : Theme.Small
        size: 16
        align: Text.AlignLeft
    }
    GameText {
        node: row.node.child("displayNameText")
        x: 150; y: 10; width: 220; height: 28
        role: row.lit ? Theme.Label : Theme.Body
        size: 20
        align: Text.AlignLeft
    }
    NodeItem {
        node: row.node.child("playerStatGroup")
        x: 150; y: 40; width: 220; height: 28

        Sprite { width: 26; height: 26; name: "icons/export_race" }
        GameText { node: row.node.child("playerStatText"); x: 32; width: 188; height: 26; role: row.lit ? Theme.Label : Theme.Body; size: 19; align: Text.AlignLeft }
    }
    NodeItem {
        node: row.node.child("playerPositionGroup")
        x: 376; y: 14; width: 64; height: 48

        Plate { anchors.fill: parent; color: Theme.gold; radius: 24 }
        GameText { node: row.node.child("playerPositionText"); anchors.fill: parent; anchors.margins: 6; role: Theme.Label; size: 22 }
    }
    GameButton {
        node: row.node.child("rewardsButton")
        x: 446; y: 12; width: 58; height: 52
        tone: Theme.Gold
        icon: "icons/gift"
        text: ""
    }
}

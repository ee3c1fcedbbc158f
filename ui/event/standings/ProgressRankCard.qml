import QtQuick
import Verdona
import "../../controls"

// One milestone of the progress track: done, the one in progress with its quests, or ahead.
Panel {
    id: card
    readonly property string state: node.traits.state ?? "ahead"
    // A milestone ahead is faded in its contents only: the card stays opaque over the backdrop.
    readonly property real ink: state === "ahead" ? 0.6 : 1

    width: 516
    height: 96
    color: state === "current" ? Theme.orange : Theme.paper

    Plate {
        opacity: card.ink
        x: 12; y: 14; width: 68; height: 68
        radius: 34
        color: card.state === "done" ? Theme.green : Theme.night

        GameText { node: card.node.child("levelText"); anchors.fill: parent; anchors.margins: 8; role: Theme.Heading; size: 30 }
    }
    GameText {
        node: card.node.child("rankTitleText")
        opacity: card.ink
        x: 94; y: card.state === "ahead" ? 30 : 12; width: 250; height: 34
        role: card.state === "current" ? Theme.Heading : Theme.Body
        size: 24
        align: Text.AlignLeft
    }
    NodeItem {
        node: card.node.child("progressObject")
        x: 94; y: 52; width: 250; height: 30

        // The level's quests done so far: the quest picture, since a tick would read as done.
        Sprite { width: 28; height: 28; name: "icons/quest" }
        GameText { node: card.node.child("progressObject").child("progressText"); x: 34; width: 216; height: 28; role: Theme.Label; size: 19; align: Text.AlignLeft }
    }
    NodeItem {
        node: card.node.child("completedObject")
        x: 94; y: 52; width: 250; height: 30

        Sprite { width: 28; height: 28; name: "icons/check" }
        GameText { x: 34; width: 216; height: 28; role: Theme.Body; size: 18; align: Text.AlignLeft; text: Theme.term("EventMilestoneDone") }
    }
    GameImage {
        node: card.node.child("rewardIcon")
        opacity: card.ink
        x: 360; y: 10; width: 76; height: 76
    }
    GameText {
        node: card.node.child("rewardQuantityText")
        opacity: card.ink
        x: 436; y: 30; width: 70; height: 36
        role: Theme.Amount
        size: 22
        align: Text.AlignLeft
    }
}

import QtQuick
import "../controls"

// One building's upgrade button: green when a card can be raised, bannered when one is unseen.
NodeItem {
    id: slot

    // It lays out its own picture and words.
    RaisedButton {
        id: button

        width: 92
        height: Theme.midBarHeight - 8
        node: slot.node.child("chainButton")
        tone: node.traits.ready ? Theme.Green : Theme.Diamond

        GameImage { x: 26; y: 1; width: 40; height: 40; name: "icons/cards" }
        GameText { x: 5; y: 37; width: 82; height: 19; role: Theme.Label; size: 14; text: Theme.term("Upgrades") }
        Badge { x: button.width - width + 8; y: -8; height: 22; node: slot.node.child("banner"); text: Theme.term("New!") }
        // The live event's mark that global upgrades are to be found.
        GameImage { x: -10; y: -10; width: 30; height: 30; node: slot.node.find("globalUpgradesGroup") }
        Pulse on scale { running: button.visible && button.node.traits.ready === true }
    }
}

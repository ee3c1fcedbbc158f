import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Welcome Home!")

    Item {
        width: popup.innerWidth
        height: 190

        Rays { anchors.centerIn: parent; width: 220; tint: Theme.gold }
        Sprite { anchors.centerIn: parent; width: 180; height: 180; name: "characters/guide_cheer" }
    }
    GameText { node: popup.node.child("descriptionText"); width: popup.innerWidth; wrap: true; size: 22 }
    // The live event's cap: how much of it the time away filled, counted up in the bar. Made only
    // for a return into an event.
    OnceShown {
        id: eventCap
        readonly property NodeProxy node: popup.node.find("capSlider")
        visible: node.exists
        shown: node.exists
        sourceComponent: Row {
            spacing: 10

            GameProgressBar {
                width: popup.innerWidth - 140
                height: 40
                node: eventCap.node
                color: Theme.gold
                glides: false

                GameText { anchors.fill: parent; role: Theme.Label; node: popup.node.find("capSlider/bubbleText") }
            }
            GameText { width: 130; height: 40; role: Theme.Label; size: 20; align: Qt.AlignLeft; node: popup.node.find("capSlider/capText") }
        }
    }
    Well {
        width: popup.innerWidth
        height: 112

        GameText { x: 12; y: 14; width: parent.width - 24; role: Theme.Small; size: 18; text: Theme.term(popup.node.traits.caption ?? "New Workers Earned") }
        GameText { node: popup.node.child("workersText"); x: 12; y: 42; width: parent.width - 24; height: 58; role: Theme.Amount; size: 42 }
    }
    GameButton {
        node: popup.node.child("continueButton")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 68
        size: 26
        text: Theme.term("Let's Grow")
    }
}

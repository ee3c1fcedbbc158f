import QtQuick
import Verdona
import "../controls"

// A line's super manager, and the tiers that can be had without cards.
GamePopup {
    id: popup
    readonly property NodeProxy titleNode: node.child("titleText")

    title: titleNode.text
    tone: Theme.Purple
    frameWidth: 500

    NodeItem { node: popup.titleNode }
    LineHeader {
        width: popup.innerWidth
        picture: popup.node.child("lineIcon")
        accent: Theme.places[popup.node.traits.place ?? "greenhouse"].accent

        GameText { width: parent.width; size: 17; wrap: true; align: Qt.AlignLeft; node: popup.node.child("descriptionText") }
        GameImage { width: 44; height: 44; node: popup.node.child("producingImage") }
    }
    GameButton {
        width: popup.innerWidth
        height: 72
        node: popup.node.child("superManagerButton")
        tone: Theme.Purple
        icon: "icons/manager"
        text: Theme.term("Super Manager")

        Badge { x: parent.width - 22; y: -8; node: popup.node.child("callToAction"); color: node.traits.ready ? Theme.red : Theme.gold }
        GameImage { x: 14; y: 10; width: 46; height: 46; node: popup.node.child("managerEffect") }
    }
    GameText { width: popup.innerWidth; wrap: true; node: popup.node.child("managerDescription") }
    Repeater {
        model: ["Speed", "Power"]

        Well {
            id: track
            required property string modelData
            width: popup.innerWidth
            height: 96
            node: popup.node.child(modelData)

            Sprite { x: 10; y: 18; width: 60; height: 60; name: track.node.traits.badge ?? "" }
            GameText { x: 78; y: 12; width: 170; height: 30; align: Qt.AlignLeft; node: track.node.child("levelText") }
            GameText { x: 78; y: 44; width: 170; height: 38; align: Qt.AlignLeft; role: Theme.Amount; node: track.node.child("totalText") }
            GameButton {
                id: buy
                x: parent.width - width - 10
                y: 12
                width: 186
                height: 72
                node: track.node.child("purchaseButton")
                text: ""

                GameText { x: 10; y: cost.visible ? 7 : 20; width: 166; height: 26; role: Theme.Label; text: buy.node.text }
                GameText { id: cost; x: 10; y: 33; width: 166; height: 28; role: Theme.Label; node: track.node.child("costText") }
            }
        }
    }
}

import QtQuick
import Verdona
import "../controls"

GameScreen {
    id: screen

    title: Theme.term("TransferTitle")
    tone: Theme.Diamond

    Column {
        x: 30
        y: 30
        width: 480
        spacing: 18

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180; name: "characters/guide_cheer" }
        Panel {
            width: parent.width
            height: words.implicitHeight + 40
            color: Theme.paper

            GameText {
                id: words
                x: 20
                y: 20
                width: parent.width - 40
                wrap: true
                size: 22
                text: Theme.term(screen.node.child("nextGroup").visible ? "TransferStore" : "TransferRegister")
            }
        }
        GameButton { node: screen.node.child("registerButton"); anchors.horizontalCenter: parent.horizontalCenter; width: 320; icon: "icons/lock"; text: Theme.term("TransferRegisterButton"); Pulse on scale { running: screen.node.child("arrow").visible } }
        GameButton { node: screen.node.child("alreadyRegisteredButton"); anchors.horizontalCenter: parent.horizontalCenter; width: 320; tone: Theme.Grey; text: Theme.term("TransferAlready") }
        GameButton { node: screen.node.child("storeButton"); anchors.horizontalCenter: parent.horizontalCenter; width: 320; tone: Theme.Gold; icon: "icons/shop"; text: Theme.term("TransferStoreButton") }
    }
    NodeItem { node: screen.node.child("arrow") }
}

import QtQuick
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("Prize Wheel")
    tone: Theme.Purple
    frameWidth: 500

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        GameText { anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, popup.innerWidth - 200); height: 30; role: Theme.Small; size: 17; text: Theme.term("Wheel Under Arrow") }
        PriceTag { node: popup.node.child("headerText"); width: 190; height: 46; icon: node.traits.icon ?? "" }
    }
    Item {
        width: popup.innerWidth
        height: width + 16

        GameImage {
            id: wheel
            node: popup.node.child("wheel")
            y: 16; width: popup.innerWidth; height: width
            name: "effects/wheel"

            NodeRepeater {
                node: wheel.node
                delegate: NodeItem {
                    id: piece
                    required node
                    anchors.fill: parent
                    rotation: node.traits.angle

                    GameImage { name: piece.node.traits.icon ?? ""; anchors.horizontalCenter: parent.horizontalCenter; y: 42; width: 72; height: 72 }
                    GameText { text: piece.node.text; anchors.horizontalCenter: parent.horizontalCenter; y: 112; width: 66; role: Theme.Label }
                }
            }
        }
        GameImage { name: "icons/leaf"; anchors.centerIn: wheel; width: 68; height: 68 }
        GameImage { node: popup.node.child("stopper"); anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: 60; height: 60; transformOrigin: Item.Top }
    }
    GameButton { node: popup.node.child("turnButton"); anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 70; size: 28; text: Theme.term("SPIN!") }
}

import QtQuick
import Verdona
import "../controls"

// A card of an opened chest: it lifts in the glow of its rarity and turns over.
NodeItem {
    id: card
    readonly property NodeProxy back: node.child("back")
    readonly property NodeProxy front: node.child("face")
    readonly property string rarity: node.traits.rarity ?? "common"
    readonly property bool rare: rarity === "epic" || rarity === "legendary"
    readonly property real lift: !back.visible ? 1 - front.value : back.state === "lifting" ? back.value : back.state === "turning" ? 1 : 0

    implicitWidth: 150
    implicitHeight: 200

    Sprite {
        anchors.centerIn: parent
        width: 250
        height: 320
        name: "effects/glow"
        tint: Theme.rarity(card.rarity)
        opacity: card.rare && card.front.visible ? 1 : card.lift
    }
    NodeItem {
        anchors.fill: parent
        node: card.back

        Item {
            anchors.fill: parent
            scale: 1 + 0.14 * card.lift
            transform: Scale {
                origin.x: card.width / 2
                xScale: card.back.state === "turning" ? 1 - card.back.value : 1
            }

            Plate {
                anchors.fill: parent
                color: Theme.rarity(card.rarity)
                radius: 20
                outline: 3.5
                lip: 6
                glossy: true
            }
            Plate {
                anchors { fill: parent; margins: 11; bottomMargin: 17 }
                color: Qt.darker(Theme.rarity(card.rarity), 1.7)
                radius: 13
                outline: 2
            }
            Sprite {
                anchors.centerIn: parent
                width: 92
                height: 92
                name: "icons/leaf"
                tint: Qt.lighter(Theme.rarity(card.rarity), 1.15)
            }
        }
    }
    NodeItem {
        anchors.fill: parent
        node: card.front

        RewardFace {
            scale: 1 + 0.14 * card.lift
            transform: Scale {
                origin.x: card.width / 2
                xScale: Math.min(1, card.front.value * 2.5)
            }
            rarity: card.rarity
            badge: card.node.traits.badge ?? ""
            name: card.node.child("Name")
            icon: card.node.child("Icon")
            amount: card.node.child("Quantity")
            progress: card.node.child("progress")
        }
    }
    GameParticles {
        anchors.centerIn: parent
        node: card.node.child("smoke")
        size: 44
        reach: 110
    }
}

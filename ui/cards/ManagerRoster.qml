import QtQuick
import "../controls"

GamePopup {
    id: popup

    frameWidth: 510
    spacing: 10
    tone: Theme.Purple
    title: node.child("titleText").text

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        PriceTag { y: 4; width: 170; node: popup.node.child("cashText"); icon: "resources/cash" }
        IconButton { width: 44; height: 44; node: popup.node.child("storeButton"); icon: "icons/plus" }
        Item { width: 16; height: 1 }
        PriceTag { y: 4; width: 140; node: popup.node.child("diamondsText"); icon: "resources/diamonds" }
    }
    Well {
        width: popup.innerWidth
        height: 120

        GameText { anchors { fill: parent; margins: 16 } role: Theme.Small; size: 18; text: Theme.term("ManagerNoneHere") }
        NodeRepeater {
            node: popup.node.child("assignedList")
            delegate: ManagerTile { required node; x: 8; y: 8; width: popup.innerWidth - 16; compact: true }
        }
    }
    Row {
        spacing: 6

        Repeater {
            model: [
                { name: "All", term: "All", icon: "icons/manager" },
                { name: "Speed", term: "Speed", icon: "icons/speed" },
                { name: "Power", term: "Amount", icon: "icons/power" },
                { name: "Magic", term: "Magic", icon: "icons/magic_power" }
            ]

            GameTab {
                required property var modelData

                width: (popup.innerWidth - 18) / 4
                height: 56
                node: popup.node.child("filter" + modelData.name)
                selected: !node.interactable
                color: Theme.purple
                icon: modelData.icon
                text: Theme.term(modelData.term)
            }
        }
    }
    Well {
        width: popup.innerWidth
        height: 400

        GameText { anchors.centerIn: parent; visible: list.height < 50; role: Theme.Small; size: 18; text: Theme.term("ManagerNoneFree") }
        GameScroll {
            anchors { fill: parent; margins: 2; bottomMargin: toast.visible ? 40 : 2 }
            node: popup.node.child("scroll")
            padding: 8

            Column {
                id: list

                x: 6
                y: 8
                spacing: 8

                NodeRepeater {
                    node: popup.node.child("unassignedList")
                    delegate: ManagerTile { required node; width: popup.innerWidth - 16 }
                }
            }
        }
        PriceTag { id: toast; x: 8; y: parent.height - 38; width: parent.width - 16; node: popup.node.child("mergeToast") }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        GameButton { width: 304; size: 20; node: popup.node.child("purchaseButton") }
        GameButton {
            width: 150
            size: 20
            node: popup.node.child("mergeModeButton")
            tone: node.traits.on ? Theme.Red : Theme.Purple
            icon: node.traits.on ? "icons/close" : "icons/merge"
            text: Theme.term("ManagerMerge")
        }
    }
}

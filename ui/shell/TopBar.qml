import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: bar

    // It starts above the screen, so that only its lower edge has an outline.
    Plate {
        x: -12
        y: -40
        width: Theme.width + 24
        height: Theme.topBarHeight + 40
        color: Theme.bar
        radius: 0
        lip: 5

        MouseArea { anchors.fill: parent }
    }

    TapArea {
        id: level
        node: bar.node.child("playerlevelText")
        x: 0
        y: -2
        width: 64
        height: 64

        Sprite { anchors.fill: parent; name: "icons/star" }
        GameText {
            anchors { centerIn: parent; verticalCenterOffset: 3 }
            width: 34
            role: Theme.Amount
            size: 21
            text: level.node.text
        }
    }

    Counter {
        id: workers
        node: bar.node.child("workerInfoButton")
        amount: bar.node.child("workersText")
        icon: "resources/workers"
        x: 63
        width: 128
    }
    Counter {
        id: cash
        node: bar.node.child("topBarCashButton")
        amount: bar.node.child("cashText")
        icon: "resources/cash"
        x: 195
        width: 130
    }
    Counter {
        id: diamonds
        node: bar.node.child("topBarDiamondsButton")
        amount: bar.node.child("diamondsText")
        icon: "resources/diamonds"
        x: 329
        width: 106
    }

    TapArea {
        id: cityHall
        node: bar.node.child("networthButton")
        x: 441
        y: 3
        width: 50
        height: 54
        squash: 0.85

        Sprite {
            x: 1
            width: 48
            height: 48
            name: "icons/city_hall"
            tint: cityHall.node.interactable ? "transparent" : Qt.alpha(Theme.bar, 0.55)
        }
        GameProgressBar {
            node: bar.node.child("networthProgress")
            visible: node.value > 0
            y: 43
            width: parent.width
            height: 12
            color: Theme.gold
        }
        OnceShown {
            id: reward
            readonly property NodeProxy node: bar.node.child("networthCTA")
            shown: node.visible
            sourceComponent: Badge {
                id: claimable
                node: reward.node
                x: 32
                height: 22
                SteppedPulse { target: claimable; running: claimable.visible }
            }
        }
    }
    IconButton {
        node: bar.node.child("settingsButton")
        x: 495
        y: 10
        width: 40
        height: 40
        icon: "icons/settings"
    }

    // The changes of the amounts show only for a moment after each, so they are made the first
    // time one of them shows, in the frame that shows it.
    OnceShown {
        id: changes
        readonly property NodeProxy cashAdded: bar.node.child("addedCashText")
        readonly property NodeProxy cashSpent: bar.node.child("spendCashText")
        readonly property NodeProxy diamondsAdded: bar.node.child("addedDiamondsText")
        readonly property NodeProxy diamondsSpent: bar.node.child("spendDiamondsText")

        shown: cashAdded.visible || cashSpent.visible || diamondsAdded.visible || diamondsSpent.visible
        sourceComponent: Item {
            TopBarChange { id: cashGain; node: changes.cashAdded; under: cash; baseColor: Theme.gain }
            TopBarChange { node: changes.cashSpent; under: cash; baseColor: Theme.loss; y: Theme.topBarHeight - (cashGain.visible ? 4 : 22) }
            TopBarChange { node: changes.diamondsAdded; under: diamonds; baseColor: Theme.gain }
            TopBarChange { node: changes.diamondsSpent; under: diamonds; baseColor: Theme.loss }
        }
    }
}

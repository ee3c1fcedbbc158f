import QtQuick
import Verdona
import "../../controls"

// Buys the next level of a global upgrade, or shows what it does at its top.
GamePopup {
    id: popup

    readonly property string rarity: node.traits.rarity ?? "legendary"
    readonly property var available: node.child("confirmAvailableGroup")
    readonly property var maxed: node.child("confirmMaxedGroup")

    frameWidth: 460
    title: available.visible ? available.child("confirmTitleText").text : Theme.term("Global Upgrade")
    tone: rarity === "epic" ? Theme.Purple : Theme.Gold

    // The same face for both states; each shows the texts of its own group.
    GlobalUpgradeFace {
        width: popup.innerWidth
        spacing: popup.spacing
        rarity: popup.rarity
        effect: popup.node.traits.effect ?? ""
        group: popup.available
        name: popup.available.child("confirmAvailableUpgradeTitleText")
        icon: popup.available.child("confirmIcon")
        description: popup.available.child("confirmAvailableDescriptionText")

        Well {
            width: popup.innerWidth
            height: 68
            color: Theme.night

            Row {
                anchors.centerIn: parent
                spacing: 14

                GameText { width: 130; height: 48; role: Theme.Title; node: popup.available.child("confirmPreText") }
                Sprite { width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter; name: "icons/arrow_right" }
                GameText { width: 130; height: 48; role: Theme.Title; baseColor: Theme.gain; node: popup.available.child("confirmPostText") }
            }
        }
        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 66
            size: 26
            tone: Theme.Green
            node: popup.available.child("upgradeButton")
        }
    }
    GlobalUpgradeFace {
        width: popup.innerWidth
        spacing: popup.spacing
        rarity: popup.rarity
        effect: popup.node.traits.effect ?? ""
        group: popup.maxed
        name: popup.maxed.child("maxedUpgradeTitleText")
        icon: popup.maxed.child("maxedIcon")
        description: popup.maxed.child("maxedUpgradeDescriptionText")

        Well {
            width: popup.innerWidth
            height: 68
            color: Theme.night

            GameText {
                anchors { fill: parent; margins: 10 }
                role: Theme.Title
                baseColor: Theme.gold
                node: popup.maxed.child("maxedUpgradeAmountText")
            }
        }
    }
}

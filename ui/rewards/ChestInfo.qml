import QtQuick
import "../controls"

// What a chest holds at the player's level.
GamePopup {
    id: popup
    title: Theme.term("Chest contents")
    tone: Theme.Gold
    spacing: 8

    Item {
        width: parent.width
        height: 190

        Rays {
            anchors.centerIn: picture
            width: 210
            tint: Theme.gold
        }
        GameImage {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            node: popup.node.child("icon")
        }
        GameText {
            y: 150
            width: parent.width
            role: Theme.Heading
            node: popup.node.child("nameText")
        }
    }
    ChestDrop {
        node: popup.node.child("CashGroup")
        amount: popup.node.child("cashQuantityText")
        icon: "resources/cash"
        caption: Theme.term("Cash")
    }
    ChestDrop {
        node: popup.node.child("ProductionCardGroup")
        amount: popup.node.child("productionQuantityText")
        icon: "lines/plants"
        rarity: "common"
        caption: Theme.term("Production Upgrade")
    }
    ChestDrop {
        node: popup.node.child("InvestmentCardGroup")
        amount: popup.node.child("investmentQuantityText")
        icon: "icons/investments"
        rarity: "uncommon"
        caption: Theme.term("Investment Upgrade")
    }
    ChestDrop {
        node: popup.node.child("BuildingCardGroup")
        amount: popup.node.child("buildingQuantityText")
        icon: "buildings/greenhouse"
        rarity: "epic"
        caption: Theme.term("Building Upgrade")
    }
    ChestDrop {
        node: popup.node.child("GlobalUpgradeGroup")
        amount: popup.node.child("globalQuantityText")
        icon: "buildings/global"
        rarity: "legendary"
        caption: Theme.term("Global Upgrade")
    }
}

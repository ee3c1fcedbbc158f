import QtQuick
import Verdona
import "../controls"

// What a chest holds at the player's level.
GamePopup {
    id: popup
    title: Theme.term("Chest contents")
    tone: Theme.Gold
    spacing: 8

    component Drop: Well {
        id: drop
        property NodeProxy amount
        property string icon
        property string rarity
        property string caption

        width: parent.width
        height: 68

        Tile {
            x: 8
            y: 5
            width: 58
            height: 58
            color: drop.rarity ? Theme.rarity(drop.rarity) : Theme.paper
            icon: drop.icon
        }
        GameText {
            x: 78
            width: 200
            height: parent.height
            align: Qt.AlignLeft
            wrap: true
            text: drop.caption
        }
        GameText {
            x: parent.width - width - 14
            width: 140
            height: parent.height
            align: Qt.AlignRight
            role: Theme.Amount
            node: drop.amount
        }
    }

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
    Drop {
        node: popup.node.child("CashGroup")
        amount: popup.node.child("cashQuantityText")
        icon: "resources/cash"
        caption: Theme.term("Cash")
    }
    Drop {
        node: popup.node.child("ProductionCardGroup")
        amount: popup.node.child("productionQuantityText")
        icon: "lines/plants"
        rarity: "common"
        caption: Theme.term("Production Upgrade")
    }
    Drop {
        node: popup.node.child("InvestmentCardGroup")
        amount: popup.node.child("investmentQuantityText")
        icon: "icons/investments"
        rarity: "uncommon"
        caption: Theme.term("Investment Upgrade")
    }
    Drop {
        node: popup.node.child("BuildingCardGroup")
        amount: popup.node.child("buildingQuantityText")
        icon: "buildings/greenhouse"
        rarity: "epic"
        caption: Theme.term("Building Upgrade")
    }
    Drop {
        node: popup.node.child("GlobalUpgradeGroup")
        amount: popup.node.child("globalQuantityText")
        icon: "buildings/global"
        rarity: "legendary"
        caption: Theme.term("Global Upgrade")
    }
}

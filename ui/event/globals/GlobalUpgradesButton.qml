import QtQuick
import "../../controls"

// The way to the global upgrades, in the top bar's free place where the main game has its net
// worth; its badge counts what can be bought now.
NodeItem {
    id: bar

    GameButton {
        id: tab
        x: 436
        y: 8
        width: 50
        height: 50
        node: bar.node.child("openButton")
        tone: Theme.Gold
        icon: "buildings/global"
        text: ""

        Badge {
            x: tab.width - width + 2
            y: -8
            height: 24
            node: tab.node.find("bottomBarUpgradeCTAtext")
            Pulse on scale { running: parent.visible }
        }
    }
}

import QtQuick
import "../../controls"

// The way to the global upgrades, in the free corner across from the event's standings; its badge
// counts what can be bought now.
NodeItem {
    id: bar

    GameTab {
        id: tab
        x: Theme.width - width - 10
        y: Theme.topBarHeight + 72
        width: 100
        height: 60
        node: bar.node.child("openButton")
        selected: true
        icon: "buildings/global"
        text: Theme.term("Global")
        color: Theme.gold

        Badge {
            x: tab.width - width + 2
            y: -10
            height: 28
            node: tab.node.find("bottomBarUpgradeCTAtext")
            Pulse on scale { running: parent.visible }
        }
    }
}

import QtQuick
import "../../controls"

// The claim of an ended event's rewards, above the bottom bar while one waits.
NodeItem {
    id: entry

    GameButton {
        id: button
        node: entry.node.child("mainClaimButton")
        x: Theme.width - width - 12
        y: Theme.height - Theme.bottomBarHeight - height - 150
        width: 196
        height: 64
        tone: Theme.Gold
        icon: "icons/gift"
        size: 20
        text: Theme.term("EventClaimRewards")

        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { to: 1.06; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutQuad }
        }
        Badge { x: parent.width - width + 6; y: -10; height: 26; text: "!"; visible: true }
    }
}

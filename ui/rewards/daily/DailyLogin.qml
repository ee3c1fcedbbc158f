import QtQuick
import "../../controls"

GameScreen {
    id: screen
    title: Theme.term("Daily Login Rewards")
    tone: Theme.Gold

    PriceTag { node: screen.node.child("nextRewardText"); anchors.horizontalCenter: parent.horizontalCenter; height: 40; icon: "icons/clock" }
    GameScroll {
        id: days
        node: screen.node.child("days")
        y: 52; width: Theme.width; height: parent.height - 52
        padding: 20

        Flow {
            x: 15; y: 4; width: 512
            spacing: 9

            NodeRepeater { node: days.node }
        }
    }
}

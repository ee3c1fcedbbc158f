import QtQuick
import Verdona
import "../../controls"

GameScreen {
    id: screen

    title: Theme.term("Investments")
    tone: Theme.Teal

    Row {
        x: 12
        spacing: 6

        InvestmentFilter { window: screen.node; type: 3; name: "All"; width: 84; color: Theme.teal }
        InvestmentFilter { window: screen.node; type: 0; name: "Residential" }
        InvestmentFilter { window: screen.node; type: 1; name: "Commercial" }
        InvestmentFilter { window: screen.node; type: 2; name: "Industrial" }
    }
    GameScroll {
        node: screen.node.child("content")
        y: 54
        width: parent.width
        height: parent.height - y - (footer.visible ? footer.height - 10 : 0)
        padding: 24

        Column {
            x: 12
            topPadding: 10
            spacing: 12

            NodeRepeater {
                node: screen.node.child("content")
                delegate: InvestmentCard { required node }
            }
        }
    }
    Plate {
        id: footer
        visible: collectAll.node.visible
        x: -10
        y: parent.height - height + 10
        width: parent.width + 20
        height: 92
        color: Theme.bar
        radius: 0

        GameButton {
            id: collectAll
            node: screen.node.child("collectAllButton")
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 300
            tone: Theme.Gold
            icon: "icons/pass"
            text: Theme.term("Collect All Investments")
        }
    }
}

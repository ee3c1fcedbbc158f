import QtQuick
import Verdona
import "../controls"

// The eight deals of the half day.
NodeItem {
    id: carousel

    implicitWidth: 500
    implicitHeight: 470

    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; height: 50; color: Theme.red; text: Theme.term("Daily Deals") }
    Grid {
        y: 64
        columns: 4
        spacing: 8

        NodeRepeater {
            node: carousel.node.child("tiles")
            delegate: CarouselTile { required node }
        }
    }
    Plate {
        y: 412
        width: parent.width
        height: 58
        color: Theme.night

        Sprite { x: 12; y: 11; width: 36; height: 36; name: "icons/clock" }
        GameText { x: 54; y: 14; width: 230; height: 30; role: Theme.Label; align: Text.AlignLeft; node: carousel.node.child("refreshText") }
        GameButton { x: 304; y: 6; width: 190; height: 46; size: 20; tone: Theme.Diamond; node: carousel.node.child("refreshButton") }
    }
}

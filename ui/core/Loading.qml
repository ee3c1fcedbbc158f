import QtQuick
import "../controls"

NodeItem {
    id: page

    Backdrop { place: "title" }
    GameImage { name: "icons/leaf"; x: 215; y: 56; width: 110; height: 110 }
    GameText { text: "Verdona"; y: 136; width: Theme.width; role: Theme.Title; size: 98; outline: 7; baseColor: "#b9f56b" }
    Ribbon { text: "MAGNOR"; x: 125; y: 256; width: 290; height: 76; color: Theme.gold }
    // The error dialog says it better than the line behind it.
    GameText { node: page.node.child("LoadingText"); visible: node.visible && !page.node.child("LoginErrorPopup").visible; x: 30; y: 780; width: 480; height: 64; role: Theme.Label; size: 21; wrap: true }
    GameProgressBar { node: page.node.child("LoadingProgress"); x: 70; y: 854; width: 400; height: 34; color: Theme.gold }
    TapArea {
        id: playerId
        node: page.node.child("PlayerID")
        x: 14; y: 916; width: 260; height: 36

        GameText { anchors.fill: parent; text: playerId.node.text; role: Theme.Label; size: 15; align: Qt.AlignLeft }
    }
    GameText { node: page.node.child("Version"); x: 406; y: 916; width: 120; height: 36; role: Theme.Label; size: 15; align: Qt.AlignRight }
}

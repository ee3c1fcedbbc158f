import QtQuick
import Verdona
import "../controls"

// One production lane: its good, its belt and its buttons, or the price of opening it.
NodeItem {
    id: lane
    readonly property var colors: Theme.places.factory
    readonly property string caption: Theme.termWith("Lane Number", "number", node.traits.number ?? 1)
    readonly property bool running: gear.node.visible

    width: 524
    height: working.visible ? 134 : 96

    Panel {
        anchors.fill: parent
        node: lane.node.child("LockedPanel")
        color: Qt.alpha(Theme.night, 0.92)

        Sprite { x: 22; y: 14; width: 62; height: 62; name: "icons/lock" }
        GameText { x: 104; y: 24; width: 230; height: 42; role: Theme.Heading; align: Text.AlignLeft; text: lane.caption }
        GameButton { x: 372; y: 12; width: 140; height: 68; size: 19; tone: Theme.Diamond; node: lane.node.child("unlockButton") }
    }
    Panel {
        id: working
        anchors.fill: parent
        node: lane.node.child("UnlockedPanel")
        color: lane.colors.panel

        Plate {
            x: 10
            y: 10
            width: 108
            height: 108
            color: "#ffe2c2"
            outline: 3

            GameImage { x: 13; y: 5; width: 82; height: 82; node: lane.node.child("Icon") }
            Sprite { anchors.centerIn: parent; width: 56; height: 56; visible: prompt.visible; name: "icons/plus" }
            GameText { x: 4; y: 80; width: 100; height: 26; role: Theme.Label; node: lane.node.child("StatusText") }
            GameParticles { anchors.fill: parent; node: lane.node.child("finished") }
        }
        TapArea {
            x: 10
            y: 10
            width: prompt.visible ? 380 : 108
            height: 108
            squash: 0.97
            node: lane.node.child("SwapProductBtn")

            Sprite { x: 78; y: -7; width: 38; height: 38; visible: !prompt.visible; name: "icons/swap" }
        }
        GameText { x: 130; y: 8; width: 262; height: 16; role: Theme.Small; size: 14; align: Text.AlignLeft; text: lane.caption }
        GameText { id: prompt; x: 130; y: 40; width: 262; height: 48; size: 26; align: Text.AlignLeft; node: lane.node.child("SelectAGoodsTxt") }
        GameText { x: 130; y: 23; width: 262; height: 28; size: 22; align: Text.AlignLeft; node: lane.node.child("GoodsName") }
        GameProgressBar {
            x: 128
            y: 53
            width: 266
            height: 30
            color: lane.colors.accent
            node: lane.node.child("ProgresBar")

            GameText { anchors.fill: parent; role: Theme.Label; size: 18; node: lane.node.child("TimeRemainTxt") }
        }
        Well {
            x: 128
            y: 88
            width: 266
            height: 32
            color: "#c9cbdc"
            visible: node.visible && !prompt.visible
            node: lane.node.child("CostUIs")

            Row {
                anchors.centerIn: parent
                spacing: 12

                NodeRepeater { node: lane.node.child("CostUIs"); delegate: GameText { required node; role: Theme.Label; size: 20 } }
            }
        }
        Conveyor { x: 128; y: 86; width: 266; visible: lane.running; cargo: lane.node.child("Icon").sprite }
        PriceButton { x: 404; y: 10; width: 110; height: 60; size: 20; text: Theme.term("START"); node: lane.node.child("startButton") }
        GameImage {
            id: gear
            x: 431
            y: 12
            width: 56
            height: 56
            node: lane.node.child("InProgressBtn")

            RotationAnimation on rotation { running: gear.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 4000 }
        }
        GameButton { x: 404; y: 74; width: 110; height: 46; size: 16; tone: Theme.Diamond; text: Theme.term("UPGRADE"); node: lane.node.child("upgradeButton") }
    }
}

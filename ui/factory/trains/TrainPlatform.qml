import QtQuick
import Verdona
import ".."
import "../../controls"

// One lane of the depot: a sign board over a track, and whatever its train is doing.
NodeItem {
    id: lane
    readonly property real trackY: locked.visible ? height - 20 : 158
    // The palette of the depot that holds the lane.
    property string place: "depot"

    width: 524
    height: locked.visible ? 112 : 234

    Panel { anchors.fill: parent; color: locked.visible ? Qt.alpha(Theme.night, 0.62) : "#ffd9a3" }
    Rectangle { x: 3; y: 50; width: 518; height: 20; visible: !locked.visible; color: "#f7829a" }
    Sprite { x: 3; y: 68; width: 518; height: 100; visible: !locked.visible; name: "trains/countryside" }
    Plate { width: 524; height: 72; visible: !locked.visible; radius: Theme.radius; color: Theme.bar }
    Plate {
        x: 14
        y: 14
        width: 44
        height: 44
        radius: 12
        glossy: true
        color: Theme.places[lane.place].accent

        GameText { anchors.fill: parent; role: Theme.Amount; text: lane.node.traits.number ?? "" }
    }
    Row {
        x: 10
        y: lane.trackY + 3
        spacing: 12

        Repeater { model: 17; Rectangle { width: 18; height: 7; radius: 2; color: "#8a5a3c" } }
    }
    Rectangle { x: 3; y: lane.trackY - 1; width: 518; height: 5; color: "#7a8fa8" }

    NodeItem {
        id: locked
        anchors.fill: parent
        node: lane.node.child("LockedCanvas")

        Sprite { x: 66; y: 20; width: 108; height: 72; name: "trains/engine"; tint: Qt.alpha(Theme.ink, 0.75) }
        Sprite { x: 98; y: 36; width: 40; height: 40; name: "icons/lock" }
        GameText { x: 176; y: 14; width: unlock.visible ? 178 : 330; height: 70; role: Theme.Label; size: 20; wrap: !unlock.visible; node: lane.node.child("UnlcokRequirementTxt") }
        GameButton {
            id: unlock
            x: 358
            y: 14
            width: 154
            height: 70
            size: 20
            node: lane.node.child("UnlockBtn")
            // Pale, under a price in red.
            disabledColor: Theme.sand

            Pulse on scale { running: unlock.visible && unlock.node.interactable }
        }
    }
    Item {
        x: 3
        width: 518
        height: lane.height
        clip: true

        MovingTrain { x: 1; y: 72; node: lane.node.child("TrainEnterCanvas") }
        MovingTrain { x: 1; y: 72; node: lane.node.child("TrainExitCanvas") }
    }
    NodeItem {
        anchors.fill: parent
        node: lane.node.child("TrainReadyCanvas")

        GameText { x: 68; y: 9; width: 230; height: 30; role: Theme.Heading; size: 22; align: Text.AlignLeft; node: lane.node.child("TrainReadyDescription") }
        Sprite { x: 68; y: 39; width: 22; height: 22; name: "icons/clock" }
        GameText { x: 94; y: 38; width: 200; height: 24; role: Theme.Label; size: 17; align: Text.AlignLeft; node: lane.node.child("TrainReadyTimeTxt") }
        Badge { node: lane.node.find("eventPointsText"); visible: node.exists && node.visible; x: 190; y: 38; height: 24; color: Theme.orange }
        NodeItem {
            id: offer
            x: 316
            y: 6
            width: 196
            height: 60
            node: lane.node.child("offeredReward")

            GameImage { x: 138; y: 2; width: 56; height: 56; node: offer.node.child("RewardIcon") }
            GameText { y: 4; width: 132; height: 30; role: Theme.Amount; size: 24; align: Text.AlignRight; baseColor: Theme.gold; node: offer.node.child("RewardAmountTxt") }
            GameText { y: 34; width: 132; height: 20; role: Theme.Label; size: 15; align: Text.AlignRight; node: offer.node.child("RewardName") }
        }
        Repeater {
            model: 3

            Wagon { required property int index; x: 4 + index * 128; y: 72; node: lane.node.child("door" + (index + 1)) }
        }
        Engine { x: 388; y: 72 }
        GameButton { x: 404; y: 174; width: 108; height: 46; size: 16; tone: Theme.Red; text: Theme.term("Abandon"); node: lane.node.child("AbandonButton") }
    }
    NodeItem {
        anchors.fill: parent
        node: lane.node.child("TrainSentCanvas")

        GameText { x: 68; y: 9; width: 438; height: 30; role: Theme.Heading; size: 23; align: Text.AlignLeft; node: lane.node.child("TrainSentTimeTxt") }
        GameText { x: 68; y: 38; width: 438; height: 24; role: Theme.Label; size: 17; align: Text.AlignLeft; node: lane.node.child("TrainSentMsgTxt") }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            spacing: 14

            Repeater {
                model: 3

                RewardTile { required property int index; node: lane.node.child("reward" + (index + 1)) }
            }
        }
    }
    NodeItem {
        anchors.fill: parent
        node: lane.node.child("TrainReturningCanvas")

        GameText { x: 68; y: 14; width: 250; height: 44; role: Theme.Heading; size: 22; align: Text.AlignLeft; text: Theme.term("Next Train Arrives:") }
        GameText { x: 322; y: 14; width: 184; height: 44; role: Theme.Amount; align: Text.AlignRight; node: lane.node.child("TrainReturningTimeTxt") }
        Sprite { x: 34; y: 170; width: 52; height: 52; name: "trains/crate" }
        Sprite { x: 82; y: 180; width: 42; height: 42; name: "trains/crate" }
        PriceButton { anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 190; height: 76; tone: Theme.Diamond; node: lane.node.child("InstantBtn") }
    }
}

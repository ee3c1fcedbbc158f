import QtQuick
import "../controls"

Stage {
    id: stage

    tapNode: node.child("skipButton")

    NodeItem {
        anchors.fill: parent
        node: stage.node.child("frame")

        NodeItem {
            anchors.fill: parent
            node: stage.node.child("result")

            Rays { x: 50; y: 10; width: 440; opacity: 0.7; tint: Theme.rarity(stage.node.traits.rarity ?? "") }
            GameImage { x: 160; y: 90; width: 220; height: 220; node: stage.node.child("portrait") }
            GameText { x: 20; y: 306; width: 500; height: 44; node: stage.node.child("nameText"); role: Theme.Title }
        }
        GameImage {
            x: 160
            y: 110
            width: 220
            height: 220
            visible: !stage.node.child("result").visible
            name: "icons/manager"
            tint: Theme.night
        }
        Panel {
            x: 70
            y: 400
            width: 400
            height: 390
            radius: 28
            lip: 8
            color: Theme.purple

            Ribbon { x: 30; y: -28; width: 340; color: Theme.gold; text: Theme.term("Super Manager") }
            Panel {
                x: 115
                y: 48
                width: 170
                height: 158
                lip: -4

                // One cell of the reel is 300 long, and shown at half that.
                Item {
                    x: 10
                    y: 4
                    width: 300
                    height: 300
                    scale: 0.5
                    transformOrigin: Item.TopLeft
                    clip: true

                    NodeItem {
                        node: stage.node.child("reel")

                        Repeater {
                            model: 16

                            ManagerType {
                                required property int index

                                x: 30
                                y: index * 300 + 30
                                width: 240
                                height: 240
                                type: ["Speed", "Power", "Magic"][index % 3]
                            }
                        }
                    }
                }
            }
            GameImage { x: 62; y: 104; width: 46; height: 46; name: "icons/arrow_right" }
            GameImage { x: 292; y: 104; width: 46; height: 46; name: "icons/arrow_left" }
            Repeater {
                model: ["rarityText", "multiplierText"]

                Well {
                    required property int index
                    required property string modelData

                    x: 40
                    y: 222 + index * 74
                    width: 320
                    height: 64
                    color: Theme.trough

                    GameText { anchors.fill: parent; node: stage.node.child(parent.modelData); role: Theme.Title; size: 38 }
                }
            }
        }
        GameText { x: 20; y: 850; width: 500; role: Theme.Label; text: Theme.term("ManagerTapToSkip") }
    }
}

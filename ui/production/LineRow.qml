import QtQuick
import Verdona
import "../controls"

// One production line of a building's list.
NodeItem {
    id: row
    property var colors
    // False while it is scrolled out of sight, which stops its animations.
    property bool inSight: true

    // Hidden out of sight, it forgets that its lock was seen, so that an unlock made meanwhile is
    // not celebrated as it comes back.
    function park() {
        if (locked.line)
            locked.line.wasSeen = false;
    }

    width: 524
    height: locked.node.visible ? 104 : open.height

    // An open line shows no lock, so its lock is made only once it shows.
    OnceShown {
        id: locked
        readonly property NodeProxy node: row.node.child("lockedPanel")
        readonly property LockedLine line: item as LockedLine

        shown: node.visible
        sourceComponent: LockedLine {
            node: locked.node
            width: row.width
            accent: row.colors.accent
        }
    }
    NodeItem {
        id: open
        readonly property real barWidth: (info.node.visible || manager.node.visible ? info.x - 6 : width - 10) - 120

        node: row.node.child("unlockedPanel")
        width: row.width
        height: 126
        onVisibleChanged: if (visible && locked.line && locked.line.wasSeen) {
            locked.line.wasSeen = false;
            arrival.restart();
            sparkles.spray(12);
        }

        // The panel, the picture and the count of units seldom change, so while they stand they
        // are drawn as one.
        Still {
            anchors.fill: parent

            Panel {
                anchors { fill: parent; topMargin: 10 }
                color: row.colors.panel
                radius: 22
            }
            LinePicture {
                x: 10
                y: 18
                line: row.node
                accent: row.colors.accent
            }
            // The count of the line's units, under its picture, which fills up towards the next
            // cash trade.
            GameProgressBar {
                x: 7
                y: 92
                width: 108
                height: 27
                node: row.node.child("cashSlider")
                color: Theme.orange
                glides: false

                GameText {
                    anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
                    node: row.node.child("unitsText")
                    role: Theme.Label
                    size: 17
                }
            }
        }
        CycleBar {
            x: 120
            y: 24
            width: open.barWidth
            line: row.node
            color: row.colors.accent
            animated: row.inSight
            // The collect button's plate reaches over the stream's top rows.
            reaching: [cash.plate]
        }
        // So are the name, the buy button and the info button.
        Still {
            anchors.fill: parent

            Plate {
                x: 128
                visible: name.node.visible
                width: name.width + 22
                height: 25
                radius: 12
                outline: 2.5
                color: Qt.darker(row.colors.accent, 1.45)

                GameText {
                    id: name
                    anchors.centerIn: parent
                    node: row.node.child("nameText")
                    role: Theme.Label
                    size: 14
                }
            }
            BuyButton {
                x: 120
                y: 60
                width: open.barWidth
                node: row.node.child("buyButton")
            }
            // It shows its own picture, not its node's words.
            RaisedButton {
                id: info
                readonly property bool ready: node.traits.upgradeAvailable ?? false

                x: row.width - 64
                y: manager.node.visible ? 20 : 24
                width: 54
                height: manager.node.visible ? 47 : 92
                node: row.node.child("infoButton")
                tone: ready ? Theme.Green : Theme.Diamond

                Sprite {
                    anchors { centerIn: parent; verticalCenterOffset: -2 }
                    width: 38
                    height: 38
                    name: "icons/cards"
                }
                Sprite { x: 28; y: info.height / 2 - 4; width: 28; height: 28; visible: info.ready; name: "icons/arrow_up" }
                SteppedPulse { target: info; running: info.ready && info.visible && row.inSight }
                // A line's banner shows only for a while after it opens, so it is made only once it
                // shows.
                OnceShown {
                    id: banner
                    readonly property NodeProxy node: row.node.child("newBanner")

                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
                    shown: node.visible
                    sourceComponent: Badge {
                        height: 22
                        node: banner.node
                        text: Theme.term("Line New")
                    }
                }
            }
        }
        // A line with its manager hired shows no manager button, so the button is made only once
        // it shows, in the frame that shows it.
        OnceShown {
            id: manager
            readonly property NodeProxy node: row.node.child("managerButton")

            x: info.x
            y: 69
            shown: node.visible
            sourceComponent: GameButton {
                width: 54
                height: 47
                node: manager.node
                tone: effect.visible ? Theme.Gold : Theme.Purple
                icon: "icons/manager"

                GameImage {
                    id: effect
                    x: 32
                    y: 20
                    width: 30
                    height: 30
                    node: row.node.child("managerEffect")
                }
            }
        }
        GameButton {
            id: cash
            x: 120 + open.barWidth - width - 8
            y: -2
            width: 116
            height: 32
            size: 17
            node: row.node.child("collectButton")
            tone: Theme.Gold
            icon: "resources/cash"

            SteppedPulse { target: cash; running: cash.visible && row.inSight }
        }
        GameParticles { x: cash.x + 50; y: 16; node: row.node.child("cashEmitter") }
        GameParticles { id: sparkles; x: 60; y: 66; reach: 130 }

        // What a cycle adds and a purchase spends show only for a moment after each, so they are
        // made the first time one of them shows, in the frame that shows it.
        OnceShown {
            id: amounts
            readonly property NodeProxy added: row.node.child("addedText")
            readonly property NodeProxy spent: row.node.child("spentText")

            shown: added.visible || spent.visible
            sourceComponent: Item {
                GameText { x: 0; y: 62; width: 120; height: 36; node: amounts.added; role: Theme.Label; size: 21; color: node.colored ? Qt.tint(node.color, Qt.alpha(Theme.white, 0.65)) : Theme.white }
                // It sinks over the picture and stops short of the unit count.
                GameText { x: 0; y: 28; width: 120; node: amounts.spent; role: Theme.Label; baseColor: Theme.red }
            }
        }

        // The tutorial's pointing hand and arrows show only early in the game, so they are made
        // only once one of them shows, in the frame that shows it.
        OnceShown {
            id: tutorial
            readonly property NodeProxy hand: row.node.child("tappingFTUE")
            readonly property NodeProxy tapArrow: row.node.child("tapTutorialArrow")
            readonly property NodeProxy buyArrow: row.node.child("buyTutorialArrow")
            readonly property NodeProxy upgradeArrow: row.node.child("upgradeTutorialArrow")

            shown: hand.visible || tapArrow.visible || buyArrow.visible || upgradeArrow.visible
            sourceComponent: Item {
                GameImage {
                    id: hand
                    x: 62
                    y: 48
                    width: 58
                    height: 58
                    node: tutorial.hand

                    SequentialAnimation on scale {
                        running: hand.visible
                        loops: Animation.Infinite

                        NumberAnimation { to: 0.8; duration: 180 }
                        NumberAnimation { to: 1; duration: 320 }
                    }
                }
                HintArrow { x: 104; y: 32; rotation: 90; node: tutorial.tapArrow }
                HintArrow { x: Math.min(76 + open.barWidth, 440); y: 58; rotation: 90; node: tutorial.buyArrow }
                HintArrow { x: info.x - 56; y: info.y + info.height / 2 - 30; rotation: -90; node: tutorial.upgradeArrow }
            }
        }

        NumberAnimation {
            id: arrival
            target: open
            property: "scale"
            from: 0.8
            to: 1
            duration: 320
            easing.type: Easing.OutBack
        }
    }
}

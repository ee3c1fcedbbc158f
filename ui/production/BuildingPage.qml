import QtQuick
import Verdona
import "../controls"

// The greenhouse, the laboratory or the bakery: its lines, or what it takes to open it.
NodeItem {
    id: page
    readonly property string place: node.traits.place ?? "greenhouse"
    readonly property var colors: Theme.places[place]
    // The rows are made once their slots have their places, so that only those within the list's
    // view are made before the page is first drawn; the others are made between the frames after.
    // A list that must scroll to a row as it opens makes them all at once.
    property bool rowsPlaced: false

    Backdrop { place: page.place }
    LivingBackdrop {
        lines: list.node
        place: page.place
        buildingLocked: page.node.child("locked").visible
        placed: page.rowsPlaced
        coverBottom: list.y + Math.min(list.height, list.flickable.contentHeight - list.flickable.contentY)
    }
    GameScroll {
        id: list
        // How far outside its view a row stays ready: as far as a picture may reach beyond its item.
        readonly property real reach: 16

        y: Theme.pageTop
        width: Theme.width
        height: Theme.pageBottom - Theme.pageTop
        node: page.node.child("lines")
        padding: 16

        Column {
            id: rows
            x: 8
            y: 2
            spacing: 2

            NodeRepeater {
                id: slots
                node: list.node
                // A row wholly outside the list's view is parked; it is back, and painted, in the
                // frame that brings it within reach.
                delegate: ListSlot {
                    id: slot
                    required property NodeProxy node
                    readonly property real offset: y - list.flickable.contentY
                    readonly property LineRow row: loader.item as LineRow
                    // Only the rows there when the page is made wait out of sight.
                    property bool deferred: false

                    visible: node.visible
                    // Until its row is made, a slot takes the size that the row's flags give it.
                    width: row ? row.width : 524
                    height: row ? row.height : node.child("lockedPanel").visible ? 104 : 126
                    parked: offset + height < -list.reach || offset > list.height + list.reach
                    onParkedChanged: if (parked && row) row.park()

                    Loader {
                        id: loader
                        // Made at once when it comes within reach while it is still being made.
                        asynchronous: slot.deferred && slot.parked
                        active: page.rowsPlaced
                        onLoaded: list.follow()

                        sourceComponent: LineRow {
                            visible: !slot.parked
                            node: slot.node
                            colors: page.colors
                            inSight: slot.offset + slot.height > 0 && slot.offset < list.height
                        }
                    }
                }
            }
        }
    }
    Component.onCompleted: {
        // The slots take their places first, so that the floor knows which of its lines the
        // rows cover.
        rows.forceLayout();
        if (!list.node.target.exists && list.node.value <= 0) {
            for (let i = 0; i < slots.count; ++i)
                slots.itemAt(i).deferred = true;
        }
        rowsPlaced = true;
    }
    // What it takes to open the building, made only for a building not yet open, or once it
    // shows, in the frame that shows it.
    OnceShown {
        anchors.fill: parent
        shown: page.node.child("locked").visible
        sourceComponent: NodeItem {
            anchors.fill: parent
            node: page.node.child("locked")

            Rectangle {
                anchors.fill: parent
                color: Qt.alpha(Theme.ink, 0.4)
            }
            Panel {
                x: 50
                y: Theme.pageTop + 42
                width: 440
                height: details.height + 74
                radius: 28
                color: page.colors.panel

                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -28
                    width: 300
                    color: page.colors.accent
                    text: Theme.term(page.node.traits.title ?? (page.place === "bakery" ? "Bakery" : "Laboratory"))
                }
                Column {
                    id: details
                    x: 24
                    y: 46
                    width: 392
                    spacing: 14

                    Sprite {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 170
                        height: 170
                        name: "buildings/" + page.place

                        Sprite { x: 116; y: 106; width: 64; height: 64; name: "icons/lock" }
                    }
                    GameText { width: parent.width; node: page.node.child("descriptionText"); size: 20; wrap: true }
                    GameProgressBar {
                        x: 14
                        width: parent.width - 14
                        height: 38
                        node: page.node.child("progress")
                        color: page.colors.accent

                        GameText { anchors { fill: parent; leftMargin: 36; rightMargin: 10 } node: page.node.child("progressText"); role: Theme.Label }
                        Sprite { x: -18; y: -8; width: 52; height: 52; name: page.node.traits.payment ?? (page.place === "bakery" ? "resources/extracts" : "resources/buds") }
                    }
                    GameButton {
                        id: unlock
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 250
                        node: page.node.child("unlockButton")

                        SteppedPulse { target: unlock; running: unlock.visible }
                    }
                }
            }
        }
    }
}

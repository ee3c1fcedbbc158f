import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: bar
    // The live event's button and the export race's take turns at the last place.
    readonly property int slots: 6
    readonly property real slotWidth: (Theme.width - 16 - 6 * (slots - 1)) / slots

    Plate {
        x: -12
        y: Theme.height - Theme.bottomBarHeight
        width: Theme.width + 24
        height: Theme.bottomBarHeight + 12
        color: Theme.bar
        radius: 0

        MouseArea { anchors.fill: parent }
    }

    Row {
        x: 8
        y: Theme.height - Theme.bottomBarHeight + 8
        spacing: 6

        BottomSlot {
            button: bar.node.child("bottomProductionBoostButton")
            badge: bar.node.child("boostCTA")
            icon: "icons/boost"
            caption: Theme.term("Bar Boost")
            tone: Theme.Orange
            width: bar.slotWidth

            Badge { node: bar.node.child("boostActiveText"); x: -3; y: -8; height: 26; color: Theme.green }
        }
        BottomSlot {
            button: bar.node.child("bottomPawnShopButton")
            lock: bar.node.child("pawnLocked")
            badge: bar.node.child("pawnShopCTA")
            icon: "icons/shop"
            caption: Theme.term("Bar Shop")
            tone: Theme.Green
            width: bar.slotWidth

            OnceShown {
                id: freeChest
                readonly property NodeProxy node: bar.node.find("freeChestPopUp")
                shown: node.visible
                sourceComponent: NodeView { node: freeChest.node; x: -17; y: -19; scale: 0.6 }
            }
            Badge { node: bar.node.child("specialOfferBadge"); x: parent.width - width + 6; y: -7; height: 22; text: Theme.term("SPECIAL!") }
        }
        BottomSlot {
            button: bar.node.child("bottomDailyButton")
            lock: bar.node.child("dailyLocked")
            badge: bar.node.child("bottomDailyCTA")
            icon: "icons/calendar"
            caption: Theme.term("Bar Daily")
            tone: Theme.Diamond
            width: bar.slotWidth
        }
        BottomSlot {
            button: bar.node.child("bottomInvestmentsButton")
            lock: bar.node.child("investmentsLocked")
            badge: bar.node.child("investmentCTA")
            icon: "icons/investments"
            caption: Theme.term("Bar Invest")
            tone: Theme.Gold
            width: bar.slotWidth
        }
        BottomSlot {
            button: bar.node.child("bottomResearchButton")
            lock: bar.node.child("researchLocked")
            badge: bar.node.child("researchCTA")
            icon: "icons/research"
            caption: Theme.term("Bar Research")
            tone: Theme.Teal
            width: bar.slotWidth
        }
        // The live event's place is made once an event first runs.
        OnceShown {
            id: eventSlot
            readonly property NodeProxy button: bar.node.child("mainEventAccessButton")
            // The time left shows beside the bar's other places even while the event's is hidden.
            readonly property string caption: bar.node.child("mainEventTimeText").text
            visible: shown
            shown: button.visible && !(bar.node.traits.exportEventShown ?? false)
            sourceComponent: BottomSlot {
                button: eventSlot.button
                icon: "event/candy_jars"
                caption: eventSlot.caption
                tone: Theme.Red
                width: bar.slotWidth
            }
        }
        BottomSlot {
            visible: !eventSlot.visible
            button: bar.node.child("trainEventActiveButton")
            lock: bar.node.child("trainEventLocked")
            badge: bar.node.child("trainEventActiveButton/claimButton")
            icon: "icons/export_race"
            caption: bar.node.child("trainEventTimeText").text || Theme.term("ExportBarCaption")
            tone: Theme.Orange
            width: bar.slotWidth
        }
    }
}

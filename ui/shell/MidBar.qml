import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: bar
    readonly property int leading: node.traits.leading ?? 0
    readonly property var places: [Theme.places[node.traits.placeA ?? "greenhouse"], Theme.places[node.traits.placeB ?? "laboratory"], Theme.places[node.traits.placeC ?? "bakery"]]

    // The tray and the sign under the amounts seldom change, so while they stand they are drawn
    // as one.
    Still {
        anchors.fill: parent

        Plate {
            id: tray
            x: 126
            y: Theme.midBarTop + 28
            width: 288
            height: 43
            color: Theme.bar
            radius: 14
        }
        Plate {
            id: sign
            x: 114
            y: Theme.midBarTop
            width: 312
            height: 48
            color: bar.places[bar.leading].accent
            radius: 18
            lip: 3

            Plate {
                anchors { fill: parent; margins: 6; bottomMargin: 8 }
                color: bar.places[bar.leading].panel
                radius: 12
                outline: 0
            }
        }
    }

    Repeater {
        model: ["resourceAText", "resourceBText", "resourceCText"]

        Item {
            id: resource
            required property int index
            required property string modelData
            readonly property bool leads: index === bar.leading
            readonly property int column: index < bar.leading ? index : index - 1

            x: leads ? sign.x + 12 : tray.x + 6 + column * width
            y: leads ? sign.y + 3 : sign.y + sign.height
            width: leads ? sign.width - 24 : tray.width / 2 - 6
            height: leads ? 39 : 19
            opacity: amount.node.traits.locked ? 0.45 : 1

            GameText {
                id: amount
                node: bar.node.child(resource.modelData)
                anchors.fill: parent
                role: Theme.Amount
                outlined: !resource.leads
                size: resource.leads ? 27 : 15
            }
        }
    }
}

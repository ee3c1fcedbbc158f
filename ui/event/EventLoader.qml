import QtQuick
import Verdona
import "../controls"

// The short wait between the main game and the candy business: a jar that fills with sweets.
NodeItem {
    id: page

    Backdrop { place: "candyKitchen" }
    Item {
        id: jar
        x: 170
        y: 250
        width: 200
        height: 200

        Sprite { anchors.fill: parent; name: "event/candy_jars" }
        SequentialAnimation on rotation {
            running: jar.visible
            loops: Animation.Infinite
            NumberAnimation { from: -6; to: 6; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 6; to: -6; duration: 600; easing.type: Easing.InOutQuad }
        }
    }
    Repeater {
        model: 3

        Sprite {
            id: sweet
            required property int index
            x: 200 + index * 50
            width: 48
            height: 48
            name: ["event/candy", "event/chocolates", "event/shakes"][index]

            SequentialAnimation on y {
                running: sweet.visible
                loops: Animation.Infinite
                PauseAnimation { duration: sweet.index * 300 }
                NumberAnimation { from: 150; to: 300; duration: 900; easing.type: Easing.InQuad }
            }
        }
    }
    GameText { text: Theme.term("Event Candy Rush"); y: 520; width: Theme.width; role: Theme.Title; size: 64; baseColor: "#ffd3ea" }
    GameText { node: page.node.child("loadingText"); x: 30; y: 780; width: 480; height: 64; role: Theme.Label; size: 22; wrap: true }
    GameProgressBar { node: page.node.child("progressBar"); x: 70; y: 854; width: 400; height: 34; color: Theme.places.candyKitchen.accent }
}

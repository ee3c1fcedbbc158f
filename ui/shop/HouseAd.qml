import QtQuick
import "../controls"

// One of our own three advertisements, in the place of a video.
NodeItem {
    id: ad
    readonly property var spot: [
        { place: "bakery", picture: "lines/brownies", words: "Granny's brownies. One is never enough." },
        { place: "greenhouse", picture: "lines/fertilizer", words: "VerdonaBloom. Your plants will thank you." },
        { place: "depot", picture: "goods/hemp_low_rider", words: "Hemp low riders. Arrive slowly, in style." }
    ][node.traits.spot ?? 0]

    Backdrop { place: ad.spot.place }
    Rays { x: 10; y: 150; width: 520 }
    GameImage {
        name: ad.spot.picture
        x: 130; y: 270; width: 280; height: 280

        Pulse on scale { running: ad.visible }
    }
    PriceTag { x: 16; y: 16; text: Theme.term("Advertisement"); icon: "icons/video" }
    GameText { x: 40; y: 590; width: 460; role: Theme.Title; size: 36; wrap: true; text: Theme.term(ad.spot.words) }
    GameProgressBar { node: ad.node.child("progress"); x: 60; y: 800; width: 420; color: Theme.gold; glides: false }
    GameButton {
        node: ad.node.child("closeButton")
        x: 120; y: 856; width: 300; height: 54
        tone: Theme.Grey; size: 18
        text: Theme.term("Skip, without the reward")
    }
}

import QtQuick
import "../controls"

Stage {
    id: stage

    readonly property string rarity: node.traits.rarity ?? "epic"

    tapNode: node.child("closeButton")

    GameText { x: 20; y: 110; width: 500; height: 50; node: stage.node.child("title"); role: Theme.Title; size: 40 }
    GameText { x: 20; y: 162; width: 500; node: stage.node.child("subtitle"); role: Theme.Heading; baseColor: Theme.rarity(stage.rarity) }
    Rays { x: 30; y: 150; width: 480; opacity: 0.6 }
    NodeItem {
        x: 170
        y: 256
        width: 200
        height: 266
        node: stage.node.child("iconGroup")

        EffectCard {
            width: 200
            node: stage.node.child("cardIcon")
            rarity: stage.rarity
            effect: stage.node.traits.effect ?? ""
        }
    }
    GameText { x: 40; y: 570; width: 460; height: 130; node: stage.node.child("descriptionText"); role: Theme.Label; size: 22; wrap: true }
    GameText { x: 100; y: 720; width: 340; height: 70; node: stage.node.child("valueText"); role: Theme.Title; size: 48 }
    GameText { x: 20; y: 860; width: 500; node: stage.node.child("tapText"); role: Theme.Label }
    TapArea { anchors.fill: parent; node: stage.node.child("skipButton"); squash: 1 }
}

import QtQuick
import "../controls"

Stage {
    id: stage

    tapNode: node.child("closeButton")

    Rays { x: 30; y: 200; width: 480; opacity: 0.6 }
    GameText { x: 20; y: 180; width: 500; height: 50; node: stage.node.child("title"); role: Theme.Title; size: 40 }
    GameImage { x: 140; y: 310; width: 260; height: 260; node: stage.node.child("icon") }
    GameText { x: 20; y: 640; width: 500; height: 80; node: stage.node.child("multiplierText"); role: Theme.Title; size: 64; baseColor: Theme.green }
}

import QtQuick
import Verdona
import "../controls"

// Covers the candy business while it loads, and fades as it opens.
NodeItem {
    Backdrop { place: "candyKitchen" }
    Sprite { x: 170; y: 250; width: 200; height: 200; name: "event/candy_jars" }
}

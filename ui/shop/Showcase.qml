import QtQuick
import Verdona
import "../controls"

// The picture of what a pop-up is about, in front of rays.
Item {
    id: showcase
    property alias node: picture.node

    height: 180

    Rays { anchors.centerIn: parent; width: 220; tint: Theme.gold }
    GameImage { id: picture; anchors.centerIn: parent; width: 156; height: 156 }
}

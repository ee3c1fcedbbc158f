import QtQuick
import Verdona
import "../controls"

// The belt of a running lane, carrying its good along.
Item {
    id: belt
    property string cargo
    property real shift
    readonly property real pitch: width / 4

    height: 38
    clip: true

    NumberAnimation on shift { running: belt.visible; loops: Animation.Infinite; from: 0; to: belt.pitch; duration: 1500 }
    Plate {
        y: 24
        width: belt.width
        height: 14
        radius: 7
        outline: 2
        color: Theme.night

        Repeater {
            model: 12

            Rectangle { required property int index; x: 8 + index * (belt.width - 22) / 11; y: 4; width: 6; height: 6; radius: 3; color: Theme.grey }
        }
    }
    Repeater {
        model: 5

        Sprite { required property int index; x: (index - 1) * belt.pitch + belt.shift + 20; width: 27; height: 27; name: belt.cargo }
    }
}

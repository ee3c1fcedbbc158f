import QtQuick
import Verdona
import "../../controls"

// A train that pulls in or out, with its doors shut. The logic moves its node.
NodeItem {
    width: 516
    height: 88

    Repeater {
        model: 3

        Sprite { required property int index; x: index * 128; width: 132; height: 88; name: "trains/wagon" }
    }
    Engine { x: 384 }
}

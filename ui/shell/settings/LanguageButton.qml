import QtQuick
import Verdona
import "../../controls"

// A language under its own name, so that a player finds it whatever the game is set to.
TapArea {
    id: button
    readonly property bool current: node.traits.current ?? false
    readonly property var names: ({
        en: "English", fr: "Français", de: "Deutsch", es: "Español", it: "Italiano", pt: "Português", sv: "Svenska"
    })

    height: 58

    Plate {
        anchors.fill: parent
        radius: 16
        lip: button.current ? 0 : 5
        glossy: !button.current
        color: button.current ? Theme.bar : button.node.interactable ? Theme.blue : Theme.grey
    }
    GameText {
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        role: Theme.Label
        size: 23
        baseColor: button.current ? "#00d922" : "white"
        text: button.names[button.node.traits.code] ?? ""
    }
    Sprite { x: 14; y: 12; width: 34; height: 34; name: "icons/check"; visible: button.current }
}

import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: "Debug"
    tone: Theme.Purple
    spacing: 8

    // The live event's scene has only its own entries.
    DebugHeading { width: popup.innerWidth; text: "Select Level"; visible: level.node.exists }
    Row {
        visible: level.node.exists
        spacing: 8

        GameInput { id: level; node: popup.node.find("Level"); width: 212; hint: "Level" }
        GameButton { node: popup.node.find("setLevelButton"); width: 212; height: 52; size: 16; tone: Theme.Purple; text: "Set" }
    }
    Repeater {
        model: ["Utilities", "Resets", "Main Event"]

        Column {
            id: category
            required property string modelData
            readonly property NodeProxy entries: popup.node.find(modelData)
            visible: entries.exists
            spacing: 8

            DebugHeading { width: popup.innerWidth; text: category.modelData }
            DebugEntries { node: category.entries }
        }
    }
}

import QtQuick
import "../controls"

// A notice in the place of the quest cards.
Panel {
    property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
}

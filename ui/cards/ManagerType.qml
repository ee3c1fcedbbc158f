import QtQuick
import "../controls"

// The sign of what a manager boosts.
GameImage {
    property string type

    name: type === "Speed" ? "icons/speed" : type === "Power" ? "icons/power" : "icons/magic_power"
}

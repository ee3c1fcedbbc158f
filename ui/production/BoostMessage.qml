import QtQuick
import "../controls"

// A line of the boost's window on what the boost gives or how it is had.
GameText {
    width: 432
    size: 21
    wrap: true
}

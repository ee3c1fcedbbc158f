import QtQuick
import Verdona
import "../controls"

// A button that the logic greys, but leaves tappable, while its price is out of reach.
GameButton {
    color: node.sprite === "buttons/grey" ? "#d9d4e2" : Theme.tones[tone]
}

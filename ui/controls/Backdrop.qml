import QtQuick
import Verdona

// A place's illustration, over the whole screen.
Sprite {
    property string place

    width: Theme.width
    height: Theme.height
    name: place ? "backdrops/" + place : ""
}

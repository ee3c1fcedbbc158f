import QtQuick
import Verdona

// A node's text, or a fixed one. Body and Small are dark, for paper; the others white and outlined.
RichLabel {
    property int role: Theme.Body
    property bool outlined: role >= Theme.Label
    // The colour, unless the logic gives the node one. Held as it is given, as the theme holds its
    // colours, so that reading it for `color` makes no wrapper.
    property var baseColor: outlined ? Theme.white : role === Theme.Small ? Theme.softInk : Theme.ink

    visible: node.visible
    text: node.text
    literal: node.literal
    sheet: node.sheet
    size: Theme.typeSizes[role]
    color: node.colored ? node.color : baseColor
    outline: outlined ? Math.max(1.6, size / 10) : 0
}

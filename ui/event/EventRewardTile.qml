import QtQuick
import "../controls"

// A reward of the entry panel, drawn small.
NodeView {
    width: 76
    height: 96
}

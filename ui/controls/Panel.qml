import QtQuick
import Verdona

// A raised sheet of paper to put things on. Set `node` if the logic shows and hides it.
Plate {
    visible: node.visible
    color: Theme.paper
    radius: Theme.radius
    lip: 5
}

import QtQuick
import Verdona
import "../controls"

// A section of the FAQ and its questions.
NodeItem {
    id: section

    width: 404
    height: column.height

    Column {
        id: column
        spacing: 6

        GameText { node: section.node.child("title"); width: 404; height: 34; role: Theme.Heading; size: 24; align: Text.AlignLeft }
        NodeRepeater {
            node: section.node
            delegate: FaqQuestion { required node }
        }
    }
}

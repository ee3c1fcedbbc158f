import QtQuick
import "../../controls"

// An investment that a rank unlocks, in the colour of its category.
Panel {
    id: card

    height: 80
    color: Theme.investmentCategories[node.traits.category ?? 0]
    radius: 12
    lip: 4

    GameImage { node: card.node.child("icon"); x: 10; y: 2; width: 72; height: 72 }
    GameText { node: card.node.child("title"); x: 94; y: 9; width: card.width - 106; height: 32; role: Theme.Heading; size: 22; align: Text.AlignLeft }
    GameText { node: card.node.child("subtitle"); x: 94; y: 41; width: card.width - 106; height: 24; size: 17; align: Text.AlignLeft }
}

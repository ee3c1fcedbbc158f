import QtQuick
import "../../controls"

// The research tree, which scrolls sideways, above the selected research. It covers the top bar.
NodeItem {
    id: page

    Backdrop { place: "research" }
    Ribbon {
        x: 110; y: 16; width: 320
        text: Theme.term("Research Lab")
        color: Theme.purple
    }
    CloseButton { node: page.node.child("closeButton"); x: 478; y: 20 }
    TapArea {
        id: balance
        node: page.node.child("CurrencyBtn")
        x: 180; y: 88; width: 180; height: 44

        PriceTag { anchors.fill: parent; icon: "resources/research"; text: balance.node.text }
        GameImage { node: page.node.child("CurrencyPlusIcon"); x: 158; y: 5; width: 34; height: 34 }
    }
    GameScroll {
        id: grid
        node: page.node.child("mainScrollRect")
        y: 140; width: Theme.width; height: 534
        horizontal: true
        padding: 30

        Item {
            width: grid.node.traits.left + grid.node.traits.columns * (grid.node.traits.cellWidth + grid.node.traits.spacingX) - grid.node.traits.spacingX
            height: grid.height

            NodeRepeater {
                node: grid.node
                delegate: ResearchNode { required node; cells: grid.node.traits }
            }
        }
    }
    ResearchDetail { node: page.node.child("DetailPanel"); x: 12; y: 682 }
}

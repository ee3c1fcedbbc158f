import QtQuick
import "../../controls"

LoginDay {
    id: day
    width: 164
    height: 176

    Tile {
        x: (day.width - width) / 2
        y: 36
        width: day.claimable ? 80 : 116
        height: width
        color: Theme.rarity(day.node.traits.rarity)
        icon: day.node.child("icon").sprite
        amount: day.node.child("quantityText").text

        GameImage { name: day.node.traits.badge ?? ""; x: -10; y: -4; width: 38; height: 38 }
    }
}

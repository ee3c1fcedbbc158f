import QtQuick
import Verdona
import "../controls"

// The pass, and what it gives or has begun to give.
Column {
    id: benefits
    property bool owned

    spacing: 10

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; name: "icons/pass" }
    Plate {
        width: benefits.width
        height: words.height + 32
        color: Theme.night

        GameText {
            id: words
            x: 16
            y: 14
            width: parent.width - 32
            wrap: true
            size: benefits.owned ? 18 : 22
            baseColor: Theme.white
            text: Theme.term(benefits.owned
                ? "Unlimited Production Boost is now activated. No more watching ads! Stack up to 4 free chests the free chests in the pawnshop will continue to stack for 8 hours. Collect all investments using the butto"
                : "Unlimited Production Boost Stack up to 4 free chests Collect all investments Puff visits more often EXCLUSIVE: Card Industry")
        }
    }
}

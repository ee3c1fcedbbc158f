import QtQuick
import "../controls"

// A card with the badge of its effect.
GameCard {
    property string effect
    readonly property var badges: ({
        Speed: "icons/speed", Power: "icons/power", MagicChance: "icons/magic_chance",
        MagicPower: "icons/magic_power", Workers: "resources/workers", Cash: "resources/cash",
        Line: "icons/plus", Storage: "icons/storage", Train: "trains/engine"
    })

    picture: node.sprite
    badge: badges[effect] ?? ""
}

import QtQuick
import "../../controls"

// A research's picture, on the colour of its status.
Tile {
    id: tile
    property var traits
    readonly property int category: traits.category ?? 1
    readonly property var general: ({
        16: "characters/puff", 20: "resources/research", 21: "buildings/factory",
        22: "icons/manager", 23: "resources/workers", 25: "buildings/global"
    })
    readonly property string effect: category < 15 ? ["icons/speed", "icons/power", "icons/magic_chance", "resources/workers"][(category - 1) % 5]
                                                   : ({ 20: "icons/speed", 21: "icons/speed", 25: "resources/workers" })[category] ?? ""

    icon: general[category] ?? "buildings/" + ["greenhouse", "laboratory", "bakery"][Math.floor(category / 5) % 3]
    color: ({ unlocked: Theme.blue, researching: Theme.gold, enabled: Theme.green })[traits.status] ?? "#7d729b"

    GameImage {
        x: -10; y: -8
        width: tile.width * 0.44; height: width
        name: tile.effect
    }
}

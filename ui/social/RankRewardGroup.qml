import QtQuick
import Verdona
import "../controls"

// A kind of reward in a tier, and how many of it.
Well {
    id: group

    readonly property var icons: ({
        diamonds: "resources/diamonds", cash: "resources/cash", research: "resources/research",
        timeTravel1h: "icons/time_travel_1h", timeTravel4h: "icons/time_travel_4h",
        timeTravel24h: "icons/time_travel_24h", legendary_chest: "chests/legendary",
        epic_chest: "chests/epic"
    })

    width: 94
    height: 50
    radius: 10

    Sprite { x: 3; y: 5; width: 40; height: 40; name: group.icons[group.node.traits.icon] ?? "icons/gift" }
    GameText { node: group.node; x: 44; y: 6; width: 48; height: 38; role: Theme.Label; size: 18; align: Text.AlignLeft }
}

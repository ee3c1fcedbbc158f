import QtQuick
import "../controls"

NodeItem {
    id: page

    Backdrop { place: "greenhouse" }
    Ribbon { x: 90; y: 16; text: "Verdona Magnor" }
    Panel {
        x: 12; y: 92; width: 516; height: 690

        Column {
            x: 18; y: 20
            spacing: 14

            Row {
                spacing: 12
                GameText { role: Theme.Title; text: "Title" }
                GameText { role: Theme.Amount; text: "1.25 M" }
                GameText { role: Theme.Label; text: "Label" }
                PriceTag { node: page.node.child("countText"); icon: "resources/cash"; width: 110 }
                Badge { text: "3" }
                Spinner { width: 36; height: 36 }
            }
            GameText { node: page.node.child("richText"); width: 480; wrap: true }
            Row {
                spacing: 12
                GameButton { node: page.node.child("openButton"); width: 152; tone: Theme.Diamond; icon: "resources/diamonds" }
                GameButton {
                    node: page.node.child("countButton")
                    width: 152
                    GameParticles { node: page.node.child("coins"); anchors.centerIn: parent }
                }
                GameButton { node: page.node.child("disabledButton"); width: 152 }
            }
            Row {
                spacing: 12
                GameProgressBar { node: page.node.child("bar"); width: 230; y: 9 }
                GameSlider { node: page.node.child("slider") }
            }
            Row {
                spacing: 12
                GameInput { node: page.node.child("input"); width: 280; hint: "Type here" }
                GameText { node: page.node.child("echoText"); width: 180; height: 52; role: Theme.Small }
            }
            Row {
                spacing: 10
                GameCard { picture: "lines/plants"; badge: "icons/speed"; caption: "Plants" }
                GameCard { picture: "investments/mansion"; rarity: "uncommon"; caption: "Mansion" }
                GameCard { picture: "buildings/bakery"; badge: "icons/power"; rarity: "epic"; caption: "Bakery" }
                GameCard { picture: "buildings/global"; badge: "icons/magic_chance"; rarity: "legendary" }
            }
            Well {
                width: 480; height: 112

                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Tile { icon: "resources/buds"; amount: "12.5 K"; color: Theme.green }
                    Tile { icon: "resources/workers"; amount: "40" }
                    Tile { icon: "lines/cookies"; dimmed: true }
                    IconButton { icon: "icons/settings"; y: 22 }
                }
            }
            Row {
                spacing: 6
                GameTab { height: 64; icon: "buildings/greenhouse"; text: "Greenhouse"; selected: true }
                GameTab { height: 64; icon: "buildings/laboratory"; text: "Laboratory" }
                GameTab { height: 64; icon: "buildings/bakery"; text: "Bakery"; locked: true }
                GameButton { node: page.node.child("buriedButton"); width: 110; tone: Theme.Purple
                    // Lies under another control, for the test that such a tap fails.
                    GameButton { anchors.fill: parent; tone: Theme.Gold; text: "On top" }
                }
            }
        }
    }
    SpeechBubble { x: 12; y: 805; text: "Every screen is made of these few controls, boss." }
    GamePointer { node: page.node.child("pointer") }
}

pragma Singleton
import QtQuick
import Verdona

// Every colour, size and spacing that more than one view uses.
QtObject {
    enum Role { Body, Small, Label, Amount, Heading, Title }
    enum Tone { Green, Diamond, Gold, Red, Purple, Teal, Orange, Grey }

    readonly property int width: 540
    readonly property int height: 960

    // The bands of the main screen, from the top.
    readonly property int topBarHeight: 66
    readonly property int questTop: 66
    readonly property int questHeight: 134
    readonly property int midBarTop: 200
    readonly property int midBarHeight: 72
    readonly property int pageTop: 272
    readonly property int pageBottom: 784
    readonly property int tabsTop: 812
    readonly property int tabsHeight: 66
    readonly property int bottomBarHeight: 82

    readonly property int gap: 10
    readonly property int margin: 20
    readonly property int radius: 16
    readonly property int touch: 44

    // The cursors and buttons that bindings choose between. A binding that names one of the
    // toolkit's kinds as it runs looks it up by name, and the first such look-up sets up the
    // names of every kind the toolkit has, about 6 M instructions; named here, each is read
    // as the view is read.
    readonly property int pointingCursor: Qt.PointingHandCursor
    readonly property int arrowCursor: Qt.ArrowCursor
    readonly property int allButtons: Qt.AllButtons
    readonly property int noButton: Qt.NoButton

    // The colours are held as values, which a binding reads as they are held: read from properties
    // of the colour type, each reading made a wrapper for the script to collect, some five hundred
    // of them as the main screen's items are made.
    readonly property var ink: Qt.color("#2b1d3a")
    readonly property var softInk: Qt.color("#6b5674")
    readonly property var white: Qt.color("#ffffff")
    readonly property var paper: Qt.color("#fff6e0")
    readonly property var sand: Qt.color("#f1ddb4")
    readonly property var night: Qt.color("#43305c")
    readonly property var trough: Qt.color("#3a2a4f")
    readonly property var veil: Qt.color("#b81b1226")
    readonly property var green: Qt.color("#52c93f")
    readonly property var blue: Qt.color("#2fa8f5")
    readonly property var gold: Qt.color("#ffbe26")
    readonly property var red: Qt.color("#f2504b")
    readonly property var purple: Qt.color("#a958f0")
    readonly property var teal: Qt.color("#1fc4b5")
    readonly property var orange: Qt.color("#ff8a2b")
    readonly property var grey: Qt.color("#a39cb0")
    readonly property var bar: Qt.color("#57407a")
    readonly property var barWell: Qt.color("#33244a")
    readonly property var gain: Qt.color("#9bf56e")
    readonly property var loss: Qt.color("#ff8f85")

    // Each place's strong colour, and the pale one for its panels.
    readonly property var places: ({
        greenhouse: { accent: "#52c93f", panel: "#f1fbdf" },
        laboratory: { accent: "#1fc4b5", panel: "#e0f9f6" },
        bakery: { accent: "#ff7fa6", panel: "#fff1e8" },
        factory: { accent: "#dd6a45", panel: "#eceff5" },
        depot: { accent: "#ff9a3d", panel: "#fff0da" },
        candyKitchen: { accent: "#ff6fae", panel: "#fff0f6" },
        chocolatier: { accent: "#9a5a34", panel: "#f8ece2" },
        shakeShop: { accent: "#3cc7a0", panel: "#e6fbf3" },
        candyDepot: { accent: "#c9743f", panel: "#fbefe3" }
    })

    // Residential, commercial and industrial.
    readonly property var investmentCategories: [green, "#5cc4ff", orange]

    // Held here because a particle may outlive the view that sprayed it.
    readonly property Component particle: Qt.createComponent("Particle.qml")

    // By Role.
    readonly property var typeSizes: [19, 15, 19, 26, 24, 30]

    // By Tone, held once, and read by index.
    readonly property var tones: [green, blue, gold, red, purple, teal, orange, grey]

    function rarity(word): color {
        const colors = { uncommon: "#4cc94f", epic: "#a958f0", legendary: "#ffb521" };
        return colors[String(word).toLowerCase()] ?? "#8fa6b8";
    }

    // A caption from the term table, in the player's language.
    function term(key: string): string {
        return Bridge.term(key);
    }

    // A caption from the term table with its one placeholder `{name}` filled by `value`.
    function termWith(key: string, name: string, value): string {
        return Bridge.termWith(key, name, String(value));
    }
}

import QtQuick
import "../../controls"

// One hint of the guide. It lies clear of the control it speaks of, and only its button takes taps.
NodeItem {
    id: overlay

    // Low enough that the guide leaves the second line and the panel below it clear.
    readonly property int aboveTabs: Theme.pageBottom + 16
    readonly property int midScreen: 640
    readonly property int belowDialog: 956
    // In the building window: over the cards that open later, so that the open cards, the global
    // upgrades button and the guide's okay button all stay in sight.
    readonly property int overLockedRow: 700
    // In the ranking: below the player's own row, which the board centres, and above the arrow.
    readonly property int aboveFooter: 780
    // Each hint's terms, and where its lower edge is.
    readonly property var hints: ({
        remindPurchaseButton: { says: ["Hint buy amount"] },
        intro: { says: ["Hey Boss, Welcome to Verdona Magnor. It's training day.", "FTUELevel1-Intro"], cheers: true },
        helpftue: { says: ["I'll be your guide. But if you ever get lost, tap here."] },
        tap: { says: ["TapPlants until you produce11 Buds"] },
        buyplants: { says: ["Nice! We can buy another Plant to increaseBuds production."] },
        unlockClones: { says: ["Continue buyingPlants to unlock the Clones production line."] },
        buyButtonFTUE: { says: ["This button let's us change the quantity we're purchasing. Try it!"] },
        questIntro: { says: ["Fantastic! You've completed your first quest. Claim your rewards."], cheers: true },
        clonesIntro: { says: ["You've unlockedClones it producesplants.", "Each production line Produces the one above it."] },
        clonesPre: { says: ["You've unlockedClones it producesplants.", "Hint tap clones"] },
        secondQuestIntro: { says: ["Alright, let's buy some Clones so we can complete the next quest."] },
        buyClonesQuestIntro: { says: ["BuyingClones requires 9 plants, 90 buds, 1 worker"] },
        automatePlantsOne: { says: ["Hard work is for suckers. Let's automatePlants so we can chill out."] },
        automatePlantsTwo: { says: ["Beauty, we have enough upgrade cards to level up Speed. The first speed upgrade automates the production line."], bottom: belowDialog },
        levelComplete: { says: ["Amazing, you finished all quests. Let's level up to unlock new features and greater rewards."], cheers: true },
        levelTwoReset: { says: ["Hint new level", "You're crushing! Now you get two quests at a time."], cheers: true },
        workersFTUEone: { says: ["Producing Buds generatesworkers per second to collect."], bottom: midScreen },
        workersFTUEtwo: { says: ["There are several ways to increaseworkers per second tap up there to learn more."] },
        automateClones: { says: ["Beauty! We have the cards to automate clones."] },
        buildingUpgradeOne: { says: ["Alright it's time for a real game changer... building upgrades."] },
        buildingUpgradeTwo: { says: ["Building upgrades are very powerful and affect all production lines in the building."], bottom: overLockedRow },
        buildingUpgradeThree: { says: ["Let's start by upgrading Greenhouse Speed"], bottom: belowDialog },
        cardUpgradeFTUEArrow: { says: [], sideways: true },
        leaderboardFTUEOne: { says: ["Hint Ranking One"] },
        leaderboardFTUETwo: { says: ["Hint Ranking Two"] },
        leaderboardFTUEThree: { says: ["Hint Ranking Three"], bottom: aboveFooter },
        leaderboardFTUEFour: { says: ["Hint Ranking Four"], bottom: belowDialog }
    })
    readonly property var hint: hints[node.traits.hint] ?? { says: [] }

    onVisibleChanged: if (visible) entrance.restart()

    Item {
        id: guide
        visible: overlay.hint.says.length > 0
        width: parent.width
        height: overlay.hint.bottom ?? overlay.aboveTabs

        SpeechBubble {
            x: 12
            anchors { bottom: parent.bottom; bottomMargin: okay.node.exists ? 34 : 0 }
            speaker: overlay.hint.cheers ? "characters/guide_cheer" : "characters/guide"
            text: overlay.hint.says.map(term => Theme.term(term)).join(" ")
        }
        GameButton {
            id: okay
            node: overlay.node.find("okayButton")
            visible: node.exists
            anchors { right: parent.right; rightMargin: 32; bottom: parent.bottom; bottomMargin: 6 }
            width: 150
            height: 54
            size: 21
            text: Theme.term("OKAY")
        }
    }
    GamePointer { node: overlay.node.find("pointer"); visible: node.exists && node.visible; sideways: overlay.hint.sideways ?? false }
    NumberAnimation { id: entrance; running: true; target: guide; property: "opacity"; from: 0; to: 1; duration: 160 }
}

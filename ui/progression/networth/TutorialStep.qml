import QtQuick
import "../../controls"

// One of the three steps of the net-worth tutorial. It takes no taps.
NodeItem {
    id: overlay

    readonly property int step: (node.traits.step ?? 1) - 1

    SpeechBubble {
        x: 12
        // The second step keeps clear of the next rank, which it speaks of.
        y: [140, 790, 650][overlay.step]
        text: Theme.term(["You've already reached the First Networth Rank. Let's check it out, tap up here.",
                          "Real Magnors invests their cash to bring larger gains and prestige.",
                          "Let's put our cash to work with wise investments."][overlay.step])
    }
    // From beside the rank-up button, clear of the progress above it.
    GamePointer { node: overlay.node.child("pointer"); sideways: overlay.step === 1 }
}

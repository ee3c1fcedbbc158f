import QtQuick
import "../../controls"

// What the first two lines yield bursts from their pictures, to show a new player where it goes.
NodeItem {
    id: harvest

    GameParticles { node: harvest.node.child("budsEmitter"); x: 70; y: 340 }
    GameParticles { node: harvest.node.child("plantsEmitter"); x: 70; y: 480 }
}

#pragma once

#include <QByteArray>

namespace bench {

/// The least that a Qt Quick window does, against which the game's window is measured: an empty
/// window, or one with eight bars that fill over and over, as the game's busiest screen has.
enum class Floor { Bare, EightBars };

QByteArray FloorView(Floor floor);

/// Logged by the floor's program once its window has been drawn.
constexpr const char* floorReadyMessage = "The floor is drawn";

} // namespace bench

#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>

class QPainter;

namespace app {

/// Draws shaped words in the painter's pen colour, pixel for pixel as `QPainter::drawGlyphRun`
/// draws them. An outline stamps each word 9 or 17 times, and the painter spends most of that in
/// blending each letter through its general path; here each letter's coverage at each quarter of
/// a pixel is kept, and blended into the picture with the same rounding in a plain loop. Where the
/// painter would do anything else (another kind of picture, a clip, a turn, a fraction of a pixel
/// in its offset, letters too large to keep), it draws them itself.
void StampGlyphs(QPainter& painter, QPointF position, const QList<QGlyphRun>& glyphs);

/// Whether `StampGlyphs` would blend these itself in this painter, rather than hand them over.
bool StampsItself(const QPainter& painter, const QList<QGlyphRun>& glyphs);

} // namespace app

#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>

#include <span>

class QPainter;

namespace app {

class PictureStore;

/// Draws shaped words in the painter's pen colour, pixel for pixel as `QPainter::drawGlyphRun`
/// draws them. An outline stamps each word 9 or 17 times, and the painter spends most of that in
/// blending each letter through its general path; here each letter's coverage at each quarter of
/// a pixel is kept, and blended into the picture with the same rounding in a plain loop. Where the
/// painter would do anything else (another kind of picture, a clip, a turn, a fraction of a pixel
/// in its offset, letters too large to keep), it draws them itself.
void StampGlyphs(QPainter& painter, QPointF position, const QList<QGlyphRun>& glyphs);

/// `StampGlyphs` at each of the shifts from `position` in turn, as an outline or a bold fill stamps
/// a word. Where the pen is opaque and the stamps are blended here, each letter is blended once,
/// through the coverage of all its stamps together, combined as the painter's blending of each in
/// turn combines an opaque colour's coverage, and kept for the next time the letter falls on the
/// same quarters and rows; the colour channels may then differ from the stamps' one by one by a
/// shade or two of rounding. A translucent pen stamps each shift as `StampGlyphs` does.
void StampGlyphsShifted(QPainter& painter, QPointF position, const QList<QGlyphRun>& glyphs,
                        std::span<const QPointF> shifts);

/// Whether `StampGlyphsShifted` combines the stamps of each letter, as it does unless turned off.
/// Gives whether it did before.
bool CombineStamps(bool combine);

/// Whether `StampGlyphs` would blend these itself in this painter, rather than hand them over.
bool StampsItself(const QPainter& painter, const QList<QGlyphRun>& glyphs);

/// While on, a start is under way: the letters that the last start kept in the store are taken
/// up, for each typeface and size that still draws as it did then, where they would be drawn
/// anew; once off, if any letter was drawn anew meanwhile, the letters are kept for the next.
void KeepLettersFromStart(bool keep, PictureStore& store);
/// The same in the program's store.
void KeepLettersFromStart(bool keep);
/// While a start is under way, reads the letters that the last start kept, where the first letter
/// drawn would read them, so that it can be done while this thread would otherwise wait.
void PrepareKeptLetters();

/// Lets go of the letters held, as a new run of the program begins without them.
void ForgetLetters();
/// How many letters were read off the painter's drawing since the program began.
qsizetype LettersDrawn();

/// Whether letters are blended in the widest steps the processor has, as they are unless turned
/// off; off, or where it has none wider, four pixels a step as every such processor can. Gives
/// whether they now are.
bool BlendInWideSteps(bool wide);

} // namespace app

#pragma once

#include "engine/ui/RichText.h"

#include <QByteArray>
#include <QColor>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <unordered_map>

class QFont;
class QPainter;
class QRawFont;

namespace app {

class PictureStore;

/// The game's typeface at a type size in pixels, as the font database loads it.
QFont Typeface(qreal pixels, bool italic = false);
/// The same typeface as texts are set and painted in it, made once for each size.
const QRawFont& TypefaceAt(int pixels, bool italic);
/// Sets the typeface up as a start's first words set it up, in the same order: a word measured,
/// the widths kept by the last start read, then the typefaces that words are set in. Costs a few
/// million instructions once, which a start spends while another thread reads its views.
void SetUpTypeface();

/// A word as the type sets it at a size: counters and labels paint the same words again and again.
struct ShapedWord {
    QList<QGlyphRun> glyphs;
    qreal advance = 0;
    qreal ascent = 0;
};
/// The word set in the game's typeface at a type size in pixels, kept for the next time.
const ShapedWord& SetWord(const QString& word, qreal pixels, bool italic);
/// The word set by the toolkit's layout of it, as `SetWord` sets each word it has not kept, but for
/// amounts: those are set from their signs and pairs as the layout set them, in amounts before or,
/// once a size has laid out a few amounts, all at once.
ShapedWord SetByLayout(const QString& word, int pixels, bool italic);

/// Words' widths in a typeface, in multiples of the type size. Measuring a word costs far more
/// than finding it again, and labels and counters are made of the same few words over and over.
/// The words that a start sets are kept in the store with its pictures, known by a description
/// of the typeface, so that the next start finds them; a changed typeface or program measures
/// anew, and a word not kept is measured as it comes.
class WordWidths {
public:
    using Measure = std::function<qreal(const QString& word)>;
    /// `describe` tells the typeface, asked when the first word is looked up. `measure` gives a
    /// word's advance where the type size is `perType`; an amount's, but while a start sets its
    /// words, is added up from those of its signs and their pairs, as a typeface's advances add up.
    WordWidths(PictureStore& store, std::function<QByteArray()> describe, Measure measure,
               qreal perType = 1);

    /// The widths of the game's typeface, kept in the program's store.
    static WordWidths& Shared();

    qreal Of(const QString& word);
    /// Asks for the typeface's description and reads the kept widths, as the first look-up does.
    void Prepare();
    /// While on, the words looked up are noted; once off, they are kept for the next start if
    /// any of them without digits was measured.
    void KeepFromStart(bool keep);
    /// Whether a start is setting its words now.
    bool KeepingFromStart() const { return keeping; }

private:
    void Load();
    qreal AmountAdvance(const QString& word);

    PictureStore& store;
    std::function<QByteArray()> describe;
    QByteArray typeface;
    Measure measure;
    qreal perType = 1;
    /// The advance of each sign of amounts alone, and how far each pair's second sign stands
    /// from its first, as measured.
    std::unordered_map<char16_t, qreal> signAdvances;
    std::unordered_map<quint32, qreal> pairSteps;
    bool loaded = false;
    QHash<QString, qreal> known;
    bool keeping = false;
    /// Whether a word without digits was measured while noting them.
    bool measuredInStart = false;
    QHash<QString, qreal> started;
};

/// Rich text broken into lines, with its sprites standing in line.
class TextLayout {
public:
    struct Style {
        QColor color;
        QColor outlineColor;
        qreal outline = 0;
        ui::TextAlign align = ui::TextAlign::Center;
    };

    void SetText(const QString& text, bool literal, const QString& sheet);
    /// Breaks lines between words so that they fit `width`, and gives the size of the result.
    QSizeF Arrange(qreal typeSize, qreal width);
    /// Draws the last arrangement from the painter's origin, at `density` pixels a unit.
    void Paint(QPainter& painter, const Style& style, qreal density) const;
    /// The height of the largest letters of the last arrangement, in pixels at that density.
    qreal LargestType(qreal density) const;
    /// All that `Paint` draws from, the typeface included: equal descriptions paint equal
    /// pictures. Empty for text with sprites, whose pictures come from the art.
    QByteArray Describe(const Style& style, qreal density) const;

private:
    /// A word, a blank, a sprite or a line break.
    struct Piece {
        ui::TextRun::Kind kind;
        QString text;
        size_t run;
        /// In multiples of the type size.
        qreal advance;

        bool IsBlank() const { return text == u' '; }
    };

    struct Line {
        qsizetype first = 0;
        qsizetype end = 0;
        qreal width = 0;
        qreal height = 0;
        qreal tallest = 0;
    };

    void EndLine(Line& line, qsizetype end);
    void PaintPiece(QPainter& painter, const Piece& piece, QPointF middle, const Style& style,
                    qreal density, bool outlinePass) const;

    std::vector<ui::TextRun> runs;
    QList<Piece> pieces;
    QList<Line> lines;
    qreal typeSize = 0;
    QSizeF size;
};

} // namespace app

#include "app/view/TextLayout.h"

#include "app/view/GlyphStamps.h"
#include "app/view/PictureStore.h"
#include "app/view/Sprites.h"

#include <QCache>
#include <QDataStream>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace app {
namespace {

using Kind = ui::TextRun::Kind;

// In multiples of the type size.
constexpr qreal lineHeight = 1.2;
constexpr qreal spriteSize = 1.2;
constexpr qreal spriteAdvance = 1.3;
constexpr qreal baselineBelowMiddle = 0.35;

/// The signs that amounts are written in.
const QString amountSigns = QStringLiteral("0123456789,.+-");

/// Two signs that follow one another, as one key.
quint32 Pair(QChar first, QChar second) {
    return (quint32(first.unicode()) << 16) | second.unicode();
}

/// Whether the word is an amount: digits and the signs between and around them.
bool IsAmount(const QString& word) {
    return !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u'+' || c == u'-';
    });
}

} // namespace

QFont Typeface(qreal pixels, bool italic) {
    QFont font("Quicksand");
    font.setBold(true);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

namespace {

/// The type size at which words are measured.
constexpr qreal measuredType = 100;

/// The description of the typeface that words are measured in, as its file tells it; made once,
/// as loading the typeface for it costs as much as measuring twenty words.
const QByteArray& MeasuredTypeface() {
    static const QByteArray typeface = [] {
        const QRawFont raw = QRawFont::fromFont(Typeface(measuredType));
        return raw.familyName().toUtf8() + '\n' + raw.styleName().toUtf8() + '\n' +
               raw.fontTable("head");
    }();
    return typeface;
}

/// The record's layout; the last number counts its changes.
constexpr quint32 widthsLayout = 1;

qreal AdvanceOf(const QString& word) {
    return WordWidths::Shared().Of(word);
}

} // namespace

/// The typeface at a type size in pixels. The font database sets up each size it loads anew, asking
/// the font configuration how to render it, about a third of a millisecond a size, and a screen
/// uses a dozen sizes or more. The configuration's answer is that of the measured size: every
/// other size is a copy of that one, rendered the same way, and set up without asking again.
namespace {

/// The typeface at the measured size, plain and italic, of which every size is a copy.
const QRawFont& Measured(bool italic) {
    static const QRawFont measured[2] = {QRawFont::fromFont(Typeface(measuredType)),
                                         QRawFont::fromFont(Typeface(measuredType, true))};
    return measured[italic ? 1 : 0];
}

} // namespace

const QRawFont& TypefaceAt(int pixels, bool italic) {
    static QHash<int, QRawFont> sizes[2];
    QHash<int, QRawFont>& kept = sizes[italic ? 1 : 0];
    if (const auto found = kept.constFind(pixels); found != kept.cend()) {
        return *found;
    }
    QRawFont sized = Measured(italic);
    sized.setPixelSize(pixels);
    return *kept.insert(pixels, sized);
}

void SetUpTypeface() {
    WordWidths::Shared().Prepare();
    Measured(false);
}

WordWidths::WordWidths(PictureStore& store, std::function<QByteArray()> describe, Measure measure,
                       qreal perType)
    : store(store), describe(std::move(describe)), measure(std::move(measure)), perType(perType) {}

WordWidths& WordWidths::Shared() {
    static const auto measure = [](const QString& word) {
        static const QFontMetricsF metrics(Typeface(measuredType));
        return metrics.horizontalAdvance(word);
    };
    static WordWidths widths(
        PictureStore::Shared(),
        [] {
            // The font database sets the typeface up at its first use, which was the measuring
            // of a word; set up first for its raw font, it paints some words a shade apart. So
            // a word is measured first, as before.
            measure(QStringLiteral("M"));
            return MeasuredTypeface() + '\n' + QByteArray::number(measuredType);
        },
        measure, measuredType);
    return widths;
}

void WordWidths::Load() {
    loaded = true;
    typeface = describe();
    const QByteArray record = store.FindRecord(typeface);
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 layout = 0;
    QHash<QString, qreal> read;
    in >> layout >> read;
    if (layout == widthsLayout && in.status() == QDataStream::Ok && in.atEnd()) {
        known = std::move(read);
    }
}

void WordWidths::Prepare() {
    if (!loaded) {
        Load();
    }
}

qreal WordWidths::Of(const QString& word) {
    constexpr qsizetype wordsKept = 4096;
    Prepare();
    auto found = known.constFind(word);
    if (found == known.cend()) {
        if (known.size() >= wordsKept) {
            known.clear();
        }
        // While a start sets its words, amounts are measured whole, as few of their pairs are
        // met yet.
        found = known.insert(
            word, (!keeping && IsAmount(word) ? AmountAdvance(word) : measure(word)) / perType);
        // Amounts differ from one start to the next, and one measured anew would write the
        // widths at every start; they are kept with the others when those are written.
        const bool amount =
            std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
        measuredInStart = measuredInStart || (keeping && !amount);
    }
    if (keeping) {
        started.insert(word, *found);
    }
    return *found;
}

qreal WordWidths::AmountAdvance(const QString& word) {
    // Amounts change in most frames, each a new word, and measuring one lays it out: a row of
    // signs advances by each sign's own advance and the kerning of each pair, so a pair's step is
    // what the pair measures less its second sign alone. A typeface's advances are whole 64ths of
    // a pixel, which add up exactly.
    const auto alone = [this](QChar sign) {
        const auto found = signAdvances.find(sign.unicode());
        return found != signAdvances.end()
                   ? found->second
                   : signAdvances.emplace(sign.unicode(), measure(QString(sign))).first->second;
    };
    qreal advance = alone(word.back());
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        const quint32 pair = Pair(word[i], word[i + 1]);
        auto step = pairSteps.find(pair);
        if (step == pairSteps.end()) {
            step = pairSteps.emplace(pair, measure(word.mid(i, 2)) - alone(word[i + 1])).first;
        }
        advance += step->second;
    }
    return advance;
}

void WordWidths::KeepFromStart(bool keep) {
    if (std::exchange(keeping, keep) && !keep && measuredInStart && loaded) {
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << widthsLayout << started;
        store.KeepRecord(typeface, record);
    }
    if (!keep) {
        started.clear();
        measuredInStart = false;
    }
}

ShapedWord SetByLayout(const QString& word, int pixels, bool italic) {
    QTextLayout layout(word, Typeface(pixels, italic));
    layout.setRawFont(TypefaceAt(pixels, italic));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {layout.glyphRuns(), line.horizontalAdvance(), line.ascent()};
}

namespace {

/// How the type sets amounts at one size. Amounts change in most frames and are new words each
/// time, and the toolkit's layout of a word costs more than painting it. The type sets each of
/// their signs as one glyph, moved on from the one before by that one's advance and the pair's
/// kerning, so once the layout has set each sign of an amount and each of its pairs in other
/// amounts, the amount is set from those.
class AmountType {
public:
    /// Null until the layout has set each of its signs and pairs.
    std::unique_ptr<ShapedWord> Set(const QString& word, const QRawFont& font) const {
        const auto first = signs.find(word[0].unicode());
        const auto last = signs.find(word.back().unicode());
        if (first == signs.end() || !first->second.first || last == signs.end() ||
            !last->second.last) {
            return nullptr;
        }
        QList<quint32> glyphs(word.size());
        QList<QPointF> places(word.size());
        places[0] = QPointF(*first->second.first, ascent);
        for (qsizetype i = 0; i < word.size(); ++i) {
            const auto sign = i == 0 ? first : signs.find(word[i].unicode());
            if (sign == signs.end()) {
                return nullptr;
            }
            glyphs[i] = sign->second.glyph;
            if (i > 0) {
                const auto step = steps.find(Pair(word[i - 1], word[i]));
                if (step == steps.end()) {
                    return nullptr;
                }
                places[i] = places[i - 1] + QPointF(step->second, 0);
            }
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(places);
        const qreal advance =
            places.back().x() - places.front().x() + *last->second.last + *first->second.first;
        run.setBoundingRect(QRectF(0, line.top(), advance, line.height()));
        return std::make_unique<ShapedWord>(ShapedWord{{run}, advance, ascent});
    }

    /// Has the layout set each sign alone and a row of every pair of signs, once this size has
    /// laid out a few amounts whole since the start drew its main screen; true if it did now.
    /// Until it has met every pair, each amount that holds one not yet met is laid out whole, and
    /// a counter that changes in most frames meets a new pair in most of them for its first
    /// minute. The lessons cost as much as some 26 amounts laid out, so a start, and a size that
    /// sets few amounts, goes on meeting pairs as they come.
    bool LearnAllWhenDue(int pixels, bool italic, const QRawFont& font, bool starting) {
        constexpr int laidOutBeforeLessons = 8;
        if (learntAll || starting || ++laidOut < laidOutBeforeLessons) {
            return false;
        }
        learntAll = true;
        for (const QString& lesson : Lessons()) {
            Learn(lesson, SetByLayout(lesson, pixels, italic), font);
        }
        return true;
    }

    /// Takes in the signs and pairs of an amount as the layout set it, where it set each sign as
    /// one glyph of the typeface.
    void Learn(const QString& word, const ShapedWord& shaped, const QRawFont& font) {
        if (shaped.glyphs.size() != 1 || shaped.glyphs.front().rawFont() != font ||
            shaped.glyphs.front().glyphIndexes().size() != word.size()) {
            return;
        }
        const QGlyphRun& run = shaped.glyphs.front();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        ascent = shaped.ascent;
        line = run.boundingRect();
        for (qsizetype i = 0; i < word.size(); ++i) {
            Sign& sign = signs[word[i].unicode()];
            sign.glyph = glyphs[i];
            if (i == 0) {
                sign.first = places[0].x();
            }
            if (i + 1 < word.size()) {
                steps[Pair(word[i], word[i + 1])] = places[i + 1].x() - places[i].x();
            } else {
                sign.last = shaped.advance - (places[i].x() - places[0].x()) - places[0].x();
            }
        }
    }

private:
    /// Each sign of amounts alone, and a row in which every ordered pair of them stands: each sign
    /// in turn, once alone and then before each later sign, and the first sign again at the end.
    static const QStringList& Lessons() {
        static const QStringList lessons = [] {
            QStringList each;
            QString pairs;
            for (qsizetype i = 0; i < amountSigns.size(); ++i) {
                each << QString(amountSigns[i]);
                pairs += amountSigns[i];
                for (qsizetype j = i + 1; j < amountSigns.size(); ++j) {
                    pairs += amountSigns[i];
                    pairs += amountSigns[j];
                }
            }
            each << pairs + amountSigns[0];
            return each;
        }();
        return lessons;
    }

    /// A sign's glyph; where it stands when it begins an amount, and how far an amount reaches
    /// beyond it when it ends one.
    struct Sign {
        quint32 glyph = 0;
        std::optional<qreal> first;
        std::optional<qreal> last;
    };

    int laidOut = 0;
    bool learntAll = false;
    qreal ascent = 0;
    QRectF line;
    std::unordered_map<char16_t, Sign> signs;
    /// How far the second of a pair stands from the first.
    std::unordered_map<quint32, qreal> steps;
};

/// What a word's kept shape is found by: the word at a type size in pixels, upright or slanted,
/// held as they are rather than joined into a new text for every word painted.
struct WordAt {
    QString word;
    int pixels = 0;
    bool italic = false;

    bool operator==(const WordAt&) const = default;
};

size_t qHash(const WordAt& key, size_t seed = 0) {
    return qHashMulti(seed, key.word, key.pixels, key.italic);
}

} // namespace

const ShapedWord& SetWord(const QString& word, qreal size, bool italic) {
    constexpr int wordsKept = 4096;
    static QCache<WordAt, ShapedWord> shaped(wordsKept);
    const int pixels = std::max(1, qRound(size));
    const WordAt key{word, pixels, italic};
    if (const ShapedWord* known = shaped.object(key)) {
        return *known;
    }
    static std::map<std::pair<int, bool>, AmountType> amounts;
    AmountType* amount = IsAmount(word) ? &amounts[{pixels, italic}] : nullptr;
    const QRawFont& font = TypefaceAt(pixels, italic);
    std::unique_ptr<ShapedWord> fresh = amount ? amount->Set(word, font) : nullptr;
    if (!fresh && amount &&
        amount->LearnAllWhenDue(pixels, italic, font, WordWidths::Shared().KeepingFromStart())) {
        fresh = amount->Set(word, font);
    }
    if (!fresh) {
        fresh = std::make_unique<ShapedWord>(SetByLayout(word, pixels, italic));
        if (amount) {
            amount->Learn(word, *fresh, font);
        }
    }
    ShapedWord* kept = fresh.release();
    shaped.insert(key, kept);
    return *kept;
}

void TextLayout::SetText(const QString& text, bool literal, const QString& sheet) {
    runs = literal ? std::vector<ui::TextRun>{{.text = text.toStdString()}}
                   : ui::ParseRichText(text.toStdString());
    pieces.clear();
    for (size_t i = 0; i < runs.size(); ++i) {
        const ui::TextRun& run = runs[i];
        const QString words = QString::fromStdString(run.text);
        if (run.kind == Kind::Sprite) {
            pieces.append({run.kind, SpriteInSheet(sheet, words), i, spriteAdvance * run.size});
        } else if (run.kind == Kind::LineBreak) {
            pieces.append({run.kind, "", i, 0});
        } else {
            for (qsizetype at = 0; at < words.size();) {
                const qsizetype blank = words.indexOf(' ', at);
                const QString word = words.mid(at, blank == at ? 1 : blank < 0 ? -1 : blank - at);
                pieces.append({run.kind, word, i, AdvanceOf(word) * run.size});
                at += word.size();
            }
        }
    }
}

void TextLayout::EndLine(Line& line, qsizetype end) {
    line.end = end;
    while (line.end > line.first && pieces[line.end - 1].IsBlank()) {
        --line.end;
    }
    line.width = 0;
    line.tallest = line.end > line.first ? 0 : typeSize;
    qreal spacing = 1;
    for (qsizetype i = line.first; i < line.end; ++i) {
        const ui::TextRun& run = runs[pieces[i].run];
        line.width += pieces[i].advance * typeSize;
        line.tallest = std::max(line.tallest, run.size * typeSize);
        spacing = run.lineHeight;
    }
    // Tighter than this, the lines of our rounded type would run into each other.
    line.height = line.tallest * lineHeight * std::max(spacing, 0.85);
    size = {std::max(size.width(), line.width), size.height() + line.height};
    lines.append(line);
    line = {};
}

QSizeF TextLayout::Arrange(qreal wantedSize, qreal width) {
    typeSize = wantedSize;
    lines.clear();
    size = {0, 0};
    Line line;
    qsizetype lastBlank = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        line.width += pieces[i].advance * typeSize;
        if (pieces[i].kind == Kind::LineBreak) {
            lastBlank = i;
        } else if (pieces[i].IsBlank()) {
            lastBlank = i;
            continue;
        } else if (line.width <= width + 0.01 || lastBlank <= line.first) {
            continue;
        }
        EndLine(line, lastBlank);
        i = lastBlank;
        line.first = i + 1;
    }
    EndLine(line, pieces.size());
    return size;
}

void TextLayout::Paint(QPainter& painter, const Style& style, qreal density) const {
    // All outlines first, so that none covers a neighbour's letters.
    for (const bool outlinePass : {true, false}) {
        qreal top = 0;
        for (const Line& line : lines) {
            const auto align =
                line.end > line.first ? runs[pieces[line.end - 1].run].align : std::nullopt;
            qreal x =
                (size.width() - line.width) * static_cast<int>(align.value_or(style.align)) / 2;
            for (qsizetype i = line.first; i < line.end; ++i) {
                if (!pieces[i].IsBlank() && (!outlinePass || style.outline > 0)) {
                    PaintPiece(painter, pieces[i], QPointF(x, top + line.height / 2) * density,
                               style, density, outlinePass);
                }
                x += pieces[i].advance * typeSize;
            }
            top += line.height;
        }
    }
}

void TextLayout::PaintPiece(QPainter& painter, const Piece& piece, QPointF middle,
                            const Style& style, qreal density, bool outlinePass) const {
    const ui::TextRun& run = runs[piece.run];
    const qreal pixels = typeSize * run.size * density;
    if (piece.kind == Kind::Sprite) {
        if (const QSizeF natural = SpriteSize(piece.text); !outlinePass && !natural.isEmpty()) {
            const QSize box =
                natural.scaled(pixels * spriteSize, pixels * spriteSize, Qt::KeepAspectRatio)
                    .toSize()
                    .expandedTo({1, 1});
            const QPointF corner((pixels * spriteAdvance - box.width()) / 2, -box.height() / 2.0);
            painter.drawImage((middle + corner).toPoint(), RenderSprite(piece.text, box));
        }
        return;
    }

    // Shaped once and stamped many times: far cheaper than stroking the letters' paths.
    const ShapedWord& shaped = SetWord(piece.text, pixels, run.italic);
    const QPointF origin(middle.x() + (piece.advance * typeSize * density - shaped.advance) / 2,
                         std::round(middle.y() + pixels * baselineBelowMiddle) - shaped.ascent);
    if (!outlinePass) {
        const auto& own = run.color;
        painter.setPen(own ? QColor::fromRgbF(own->r, own->g, own->b, own->a) : style.color);
        // The boldest cut is still light for a cartoon.
        const QPointF bold[] = {{}, {0.4 * density, 0}};
        StampGlyphsShifted(painter, origin, shaped.glyphs, bold);
        return;
    }
    painter.setPen(style.outlineColor);
    const qreal reach = style.outline * density;
    const int stamps = reach > 2.5 ? 16 : 8;
    std::array<QPointF, 17> around;
    for (int i = 0; i < stamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        around[i] = QPointF(std::cos(angle), std::sin(angle)) * reach;
    }
    around[stamps] = {0, reach + density};
    StampGlyphsShifted(painter, origin, shaped.glyphs, {around.data(), size_t(stamps) + 1});
}

qreal TextLayout::LargestType(qreal density) const {
    qreal largest = 0;
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Text) {
            largest = std::max(largest, std::round(typeSize * runs[piece.run].size * density));
        }
    }
    return largest;
}

QByteArray TextLayout::Describe(const Style& style, qreal density) const {
    const QByteArray& typeface = MeasuredTypeface();
    QByteArray description;
    QDataStream out(&description, QIODevice::WriteOnly);
    out << typeface << density << typeSize << size << style.color << style.outlineColor
        << style.outline << static_cast<int>(style.align);
    for (const ui::TextRun& run : runs) {
        if (run.kind == Kind::Sprite) {
            return {};
        }
        const engine::Color color = run.color.value_or(engine::Color{});
        out << static_cast<int>(run.kind) << QByteArray::fromStdString(run.text)
            << run.color.has_value() << color.r << color.g << color.b << color.a
            << run.align.has_value() << static_cast<int>(run.align.value_or(ui::TextAlign::Center))
            << run.size << run.lineHeight << run.italic;
    }
    out << qint64(pieces.size());
    for (const Piece& piece : pieces) {
        out << static_cast<int>(piece.kind) << piece.text << quint64(piece.run) << piece.advance;
    }
    out << qint64(lines.size());
    for (const Line& line : lines) {
        out << qint64(line.first) << qint64(line.end) << line.width << line.height << line.tallest;
    }
    return description;
}

} // namespace app

#include "app/view/GlyphStamps.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace app {
namespace {

/// Larger letters are drawn by the painter as shapes, not from its kept letters.
constexpr int largestKept = 60;

/// How much of each pixel a letter covers, as the painter blends it: its place from the pixel that
/// the letter's position falls on, and its rows of coverage.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uchar> rows;
};

/// The painter's rounding of a product of two bytes, for the four channels of a pixel at once.
inline uint ByteMul(uint pixel, uint alpha) {
    quint64 t = ((quint64(pixel) | (quint64(pixel) << 24)) & 0x00ff00ff00ff00ffULL) * alpha;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return uint(t) | uint(t >> 24);
}

/// The painter places a letter on the pixel left of its position a 64th further right, in one of
/// four quarters of a pixel across; down, on the nearest row. Positions are in 64ths of a pixel,
/// cut towards zero, as the painter takes them.
struct Placed {
    int x;
    int y;
    int quarter;
};

Placed Place(QPointF at) {
    const int x = static_cast<int>(at.x() * 64) + 1;
    const int y = static_cast<int>(at.y() * 64) + 32;
    return {x >> 6, y >> 6, (x & 63) >> 4};
}

/// The coverage of a letter in a quarter, read off the painter's own drawing of it in white on a
/// clear picture, whose channels are then each the coverage. Null if the painter drew anything
/// else (colour fringes, or a letter that outgrew the room given).
std::unique_ptr<Coverage> Sample(const QRawFont& font, quint32 glyph, int quarter) {
    for (int room = qRound(font.pixelSize()) + 8; room <= 4 * (largestKept + 8); room *= 2) {
        QImage scratch(3 * room, 3 * room, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        QGlyphRun one;
        one.setRawFont(font);
        one.setGlyphIndexes({glyph});
        one.setPositions({QPointF(quarter / 4.0 + room, room)});
        QPainter painter(&scratch);
        painter.setPen(Qt::white);
        painter.drawGlyphRun({}, one);
        painter.end();
        // Most of the picture is clear: it is read four pixels at a time, and only the fours
        // that hold something pixel by pixel.
        const int width = scratch.width();
        const int height = scratch.height();
        int left = width;
        int right = -1;
        int top = height;
        int bottom = -1;
        bool fringed = false;
        const auto take = [&](QRgb pixel, int x, int y) {
            if (pixel == 0) {
                return;
            }
            if (qRed(pixel) != qAlpha(pixel) || qGreen(pixel) != qAlpha(pixel) ||
                qBlue(pixel) != qAlpha(pixel)) {
                fringed = true;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        };
        for (int y = 0; y < height && !fringed; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            int x = 0;
            for (; x + 4 <= width; x += 4) {
                quint64 four[2];
                std::memcpy(four, row + x, sizeof four);
                if ((four[0] | four[1]) != 0) {
                    for (int i = x; i < x + 4; ++i) {
                        take(row[i], i, y);
                    }
                }
            }
            for (; x < width; ++x) {
                take(row[x], x, y);
            }
        }
        if (fringed) {
            return nullptr;
        }
        if (right < 0) {
            return std::make_unique<Coverage>();
        }
        if (left == 0 || top == 0 || right == scratch.width() - 1 ||
            bottom == scratch.height() - 1) {
            continue;
        }
        auto coverage = std::make_unique<Coverage>();
        coverage->left = left - room;
        coverage->top = top - room;
        // Whole fours of pixels a row, the last filled out with pixels it leaves as they are.
        coverage->width = (right - left + 4) / 4 * 4;
        coverage->height = bottom - top + 1;
        coverage->rows.resize(static_cast<size_t>(coverage->width * coverage->height));
        for (int y = 0; y < coverage->height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(top + y));
            for (int x = 0; x <= right - left; ++x) {
                coverage->rows[static_cast<size_t>(y * coverage->width + x)] =
                    static_cast<uchar>(qAlpha(row[left + x]));
            }
        }
        return coverage;
    }
    return nullptr;
}

/// Each letter's coverage in each quarter, for each typeface and size it was asked for. A letter
/// of a size is four small rows of bytes, and a screen uses a few hundred of them.
class KeptLetters {
public:
    using Table = std::unordered_map<quint64, std::unique_ptr<Coverage>>;

    /// The letters of one typeface at one size. Good until the next call.
    Table& Of(const QRawFont& font) {
        constexpr qsizetype lettersKept = 8192;
        if (count > lettersKept) {
            tables.clear();
            count = 0;
        }
        return tables[font];
    }

    /// Null where the painter must draw that letter itself.
    const Coverage* Find(Table& table, const QRawFont& font, quint32 glyph, int quarter) {
        const quint64 key = (quint64(glyph) << 2) | quint64(quarter);
        if (const auto found = table.find(key); found != table.end()) {
            return found->second.get();
        }
        ++count;
        return table.try_emplace(key, Sample(font, glyph, quarter)).first->second.get();
    }

private:
    struct Hash {
        size_t operator()(const QRawFont& font) const { return qHash(font); }
    };
    std::unordered_map<QRawFont, Table, Hash> tables;
    qsizetype count = 0;
};

KeptLetters& Kept() {
    static KeptLetters kept;
    return kept;
}

/// A pixel blended with the colour through a coverage, as the painter rounds it: the colour scaled
/// by the coverage, over the pixel scaled by what that leaves clear. A full coverage gives the
/// colour over the pixel, none the pixel as it was, so one formula serves every coverage.
inline QRgb Over(QRgb pixel, QRgb colour, uint alpha) {
    const uint share = ByteMul(colour, alpha);
    return share + ByteMul(pixel, 255 - qAlpha(share));
}

#ifdef __SSE2__
/// The same product for each of eight channels of 16 bits.
inline __m128i ByteMul(__m128i channels, __m128i alphas) {
    const __m128i product = _mm_mullo_epi16(channels, alphas);
    const __m128i rounded =
        _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(rounded, 8);
}

/// `Over` for two pixels spread to 16 bits a channel, with each one's coverage in its four.
inline __m128i Over(__m128i pixels, __m128i colour, __m128i alphas) {
    const __m128i share = ByteMul(colour, alphas);
    const __m128i shareAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(share, 0xff), 0xff);
    return _mm_add_epi16(share, ByteMul(pixels, _mm_sub_epi16(_mm_set1_epi16(255), shareAlpha)));
}

/// `Over` for four pixels in a row. No channel of the sums passes 255, as the colour is
/// premultiplied, so packing them back loses nothing.
inline void OverFour(QRgb* pixels, const uchar* covered, __m128i colour, QRgb opaque) {
    uint four = 0;
    std::memcpy(&four, covered, sizeof four);
    // Most fours of a letter's box lie wholly outside it or wholly within.
    if (four == 0) {
        return;
    }
    if (four == 0xffffffff && opaque != 0) {
        pixels[0] = pixels[1] = pixels[2] = pixels[3] = opaque;
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i paired = _mm_unpacklo_epi16(alphas, alphas);
    const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i first =
        Over(_mm_unpacklo_epi8(row, zero), colour, _mm_unpacklo_epi32(paired, paired));
    const __m128i second =
        Over(_mm_unpackhi_epi8(row, zero), colour, _mm_unpackhi_epi32(paired, paired));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(first, second));
}
#endif

/// Blends a colour through a letter's coverage into the picture, from its corner at x, y.
void Blend(QImage& picture, const Coverage& coverage, int x, int y, QRgb colour) {
    const int left = std::max(0, -x);
    const int right = std::min(coverage.width, picture.width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(coverage.height, picture.height() - y);
    uchar* const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
#ifdef __SSE2__
    // A full coverage of an opaque colour is the colour.
    const QRgb opaque = qAlpha(colour) == 255 ? colour : 0;
    const __m128i spread =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
#endif
    for (int row = top; row < bottom; ++row) {
        const uchar* covered = coverage.rows.data() + static_cast<ptrdiff_t>(row * coverage.width);
        auto* pixels = reinterpret_cast<QRgb*>(bits + (y + row) * stride) + x;
        int column = left;
#ifdef __SSE2__
        for (; column + 4 <= right; column += 4) {
            OverFour(pixels + column, covered + column, spread, opaque);
        }
#endif
        for (; column < right; ++column) {
            pixels[column] = Over(pixels[column], colour, covered[column]);
        }
    }
}

} // namespace

bool StampsItself(const QPainter& painter, const QList<QGlyphRun>& glyphs) {
    // Its pixels are written where the painter writes them, so the picture must be its own.
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image ||
        static_cast<QImage*>(device)->format() != QImage::Format_ARGB32_Premultiplied ||
        !static_cast<QImage*>(device)->isDetached()) {
        return false;
    }
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()) || painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1 || painter.pen().brush().style() != Qt::SolidPattern ||
        !painter.testRenderHint(QPainter::TextAntialiasing)) {
        return false;
    }
    constexpr auto decorated =
        QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut | QGlyphRun::RightToLeft;
    for (const QGlyphRun& run : glyphs) {
        const qreal pixels = run.rawFont().pixelSize();
        if (!run.rawFont().isValid() || (run.flags() & decorated) || pixels > largestKept ||
            run.glyphIndexes().size() != run.positions().size()) {
            return false;
        }
    }
    return true;
}

void StampGlyphs(QPainter& painter, QPointF position, const QList<QGlyphRun>& glyphs) {
    if (!StampsItself(painter, glyphs)) {
        for (const QGlyphRun& run : glyphs) {
            painter.drawGlyphRun(position, run);
        }
        return;
    }
    auto& picture = *static_cast<QImage*>(painter.device());
    const QPointF offset(painter.deviceTransform().dx(), painter.deviceTransform().dy());
    const QColor pen = painter.pen().color();
    if (pen.alpha() == 0) {
        return;
    }
    const QRgb colour = pen.rgba64().premultiplied().toArgb32();
    KeptLetters& kept = Kept();
    for (const QGlyphRun& run : glyphs) {
        const QRawFont font = run.rawFont();
        KeptLetters::Table& table = kept.Of(font);
        const QList<quint32> letters = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            // The painter places letters in the picture's pixels, its offset added first.
            const Placed placed = Place(position + places[i] + offset);
            if (const Coverage* coverage = kept.Find(table, font, letters[i], placed.quarter)) {
                Blend(picture, *coverage, placed.x + coverage->left, placed.y + coverage->top,
                      colour);
                continue;
            }
            QGlyphRun one;
            one.setRawFont(font);
            one.setGlyphIndexes({letters[i]});
            one.setPositions({places[i]});
            painter.drawGlyphRun(position, one);
        }
    }
}

} // namespace app

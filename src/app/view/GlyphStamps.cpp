#include "app/view/GlyphStamps.h"

#include "app/view/BlendSteps.h"
#include "app/view/PictureStore.h"

#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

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

    bool operator==(const Coverage&) const = default;
};

/// Letters read off the painter's drawing since the program began.
qsizetype lettersDrawn = 0;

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
    ++lettersDrawn;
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

/// What tells a typeface at a size apart from any other that draws its letters otherwise: its
/// names, its file's header (which holds the file's checksum and revision), its size and how it
/// is asked to be drawn.
QByteArray Describe(const QRawFont& font) {
    QByteArray description;
    QDataStream out(&description, QIODevice::WriteOnly);
    out << font.familyName() << font.styleName() << font.fontTable("head") << font.pixelSize()
        << qint32(font.weight()) << qint32(font.style()) << qint32(font.hintingPreference());
    return description;
}

/// The kept letters' record: the last number counts the changes to its layout.
constexpr quint32 lettersLayout = 1;
const QByteArray lettersRecord = QByteArrayLiteral("letters' coverage");

/// A kept letter is one the painter draws itself, or its coverage.
enum class KeptKind : quint8 { Painter, Covered };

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
        if (const auto found = tables.find(font); found != tables.end()) {
            return found->second;
        }
        Table& table = tables[font];
        ReadRecord();
        if (!fromRecord.empty()) {
            TakeFromRecord(font, table);
        }
        return table;
    }

    /// Null where the painter must draw that letter itself.
    const Coverage* Find(Table& table, const QRawFont& font, quint32 glyph, int quarter) {
        const quint64 key = (quint64(glyph) << 2) | quint64(quarter);
        if (const auto found = table.find(key); found != table.end()) {
            return found->second.get();
        }
        ++count;
        drawnInStart = drawnInStart || keeping;
        return table.try_emplace(key, Sample(font, glyph, quarter)).first->second.get();
    }

    /// Takes the letters of the last start's record, once while a start is under way.
    void ReadRecord() {
        if (keeping && !recordRead) {
            recordRead = true;
            Read(store->FindRecord(lettersRecord));
        }
    }

    void KeepFromStart(bool keep, PictureStore& to) {
        if (std::exchange(keeping, keep) && !keep && drawnInStart) {
            store->KeepRecord(lettersRecord, Record());
        }
        store = &to;
        drawnInStart = false;
        if (!keep) {
            fromRecord.clear();
        }
    }

    void Forget() {
        tables.clear();
        fromRecord.clear();
        count = 0;
        recordRead = false;
    }

private:
    /// Each typeface's letters, the largest of them first: the letter that tells best whether
    /// the typeface draws as it did.
    using Letters = std::vector<std::pair<quint64, const Coverage*>>;

    static Letters Listed(const Table& table) {
        Letters letters;
        letters.reserve(table.size());
        for (const auto& [key, coverage] : table) {
            letters.emplace_back(key, coverage.get());
        }
        const auto area = [](const Coverage* coverage) {
            return coverage ? coverage->width * coverage->height : -1;
        };
        std::stable_sort(letters.begin(), letters.end(), [&](const auto& a, const auto& b) {
            return area(a.second) > area(b.second) ||
                   (area(a.second) == area(b.second) && a.first < b.first);
        });
        return letters;
    }

    /// The letters of every typeface and size, known by its description. Two typefaces that
    /// share a description may draw apart, so neither of those is written.
    QByteArray Record() const {
        std::unordered_map<QByteArray, const Table*> described;
        std::unordered_map<QByteArray, bool> twice;
        for (const auto& [font, table] : tables) {
            const QByteArray description = Describe(font);
            if (!described.try_emplace(description, &table).second) {
                twice[description] = true;
            }
        }
        QByteArray body;
        const auto put = [&body](auto value) {
            body.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        put(lettersLayout);
        for (const auto& [description, table] : described) {
            const Letters letters = Listed(*table);
            // A typeface with nothing drawn has no letter to be checked by.
            if (twice.contains(description) || letters.empty() || !letters.front().second ||
                letters.front().second->rows.empty()) {
                continue;
            }
            put(quint32(description.size()));
            body.append(description);
            put(quint32(letters.size()));
            for (const auto& [key, coverage] : letters) {
                put(key);
                put(coverage ? KeptKind::Covered : KeptKind::Painter);
                if (coverage) {
                    put(qint16(coverage->left));
                    put(qint16(coverage->top));
                    put(quint16(coverage->width));
                    put(quint16(coverage->height));
                    body.append(reinterpret_cast<const char*>(coverage->rows.data()),
                                static_cast<qsizetype>(coverage->rows.size()));
                }
            }
        }
        // No description ends the typefaces; a sum of all that, which a damaged record fails.
        put(quint32(0));
        put(quint64(qHash(QByteArrayView(body), 0)));
        return body;
    }

    /// A record's fields in turn, as `Record` writes them, in this processor's order of bytes, as
    /// the record is kept where only this program reads it.
    class Fields {
    public:
        explicit Fields(QByteArrayView bytes) : at(bytes.data()), end(at + bytes.size()) {}

        /// Zero once the record runs short.
        template <typename Field> Field Take() {
            Field field{};
            if (const char* from = Bytes(sizeof field)) {
                std::memcpy(&field, from, sizeof field);
            }
            return field;
        }
        /// Null once the record runs short.
        const char* Bytes(qsizetype count) {
            if (!whole || end - at < count) {
                whole = false;
                return nullptr;
            }
            return std::exchange(at, at + count);
        }
        bool Whole() const { return whole; }
        bool AtEnd() const { return whole && at == end; }

    private:
        const char* at;
        const char* end;
        bool whole = true;
    };

    /// Takes the letters of a record; none if any of it is amiss.
    void Read(const QByteArray& record) {
        constexpr qsizetype sumBytes = sizeof(quint64);
        if (record.size() <= sumBytes) {
            return;
        }
        const QByteArrayView body(record.constData(), record.size() - sumBytes);
        if (Fields(record.sliced(body.size())).Take<quint64>() != quint64(qHash(body, 0))) {
            return;
        }
        constexpr int largest = 3 * 4 * (largestKept + 8);
        Fields fields(body);
        if (fields.Take<quint32>() != lettersLayout) {
            return;
        }
        std::unordered_map<QByteArray, Table> read;
        while (fields.Whole()) {
            const auto size = fields.Take<quint32>();
            if (size == 0) {
                if (fields.AtEnd()) {
                    fromRecord = std::move(read);
                }
                return;
            }
            const char* description = fields.Bytes(size);
            const auto letters = fields.Take<quint32>();
            if (!description) {
                return;
            }
            Table& table = read[QByteArray(description, size)];
            for (quint32 i = 0; i < letters && fields.Whole(); ++i) {
                const auto key = fields.Take<quint64>();
                const auto kind = fields.Take<KeptKind>();
                if (kind == KeptKind::Painter) {
                    table[key] = nullptr;
                    continue;
                }
                const auto left = fields.Take<qint16>();
                const auto top = fields.Take<qint16>();
                const auto width = fields.Take<quint16>();
                const auto height = fields.Take<quint16>();
                if (kind != KeptKind::Covered || width % 4 != 0 || width > largest ||
                    height > largest) {
                    return;
                }
                const size_t bytes = size_t(width) * height;
                const char* rows = fields.Bytes(static_cast<qsizetype>(bytes));
                if (!rows) {
                    return;
                }
                table[key] = std::make_unique<Coverage>(
                    Coverage{left, top, width, height, std::vector<uchar>(rows, rows + bytes)});
            }
        }
    }

    /// The letters that the last start kept of this typeface, if it still draws its largest
    /// letter as then: a typeface of the same file and size may be drawn otherwise all the same,
    /// by another version of the libraries that draw it or other settings of the system's fonts.
    void TakeFromRecord(const QRawFont& font, Table& table) {
        const auto found = fromRecord.find(Describe(font));
        if (found == fromRecord.end()) {
            return;
        }
        Table kept = std::move(found->second);
        fromRecord.erase(found);
        const Letters letters = Listed(kept);
        if (letters.empty() || !letters.front().second) {
            return;
        }
        const auto [key, largest] = letters.front();
        auto drawn = Sample(font, quint32(key >> 2), int(key & 3));
        if (drawn && *drawn == *largest) {
            count += static_cast<qsizetype>(kept.size());
            table = std::move(kept);
            return;
        }
        ++count;
        drawnInStart = true;
        table.try_emplace(key, std::move(drawn));
    }

    struct Hash {
        size_t operator()(const QRawFont& font) const { return qHash(font); }
    };
    std::unordered_map<QRawFont, Table, Hash> tables;
    qsizetype count = 0;
    /// While a start is under way, the store it keeps the letters in.
    PictureStore* store = nullptr;
    bool keeping = false;
    bool recordRead = false;
    /// Whether a letter was drawn anew while keeping.
    bool drawnInStart = false;
    /// The letters of the last start's record, by typeface and size, until a table of that
    /// typeface and size is made.
    std::unordered_map<QByteArray, Table> fromRecord;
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
/// `Over` for two pixels spread to 16 bits a channel, with each one's coverage in its four.
inline __m128i Over(__m128i pixels, __m128i colour, __m128i alphas) {
    const __m128i share = ByteMul(colour, alphas);
    const __m128i shareAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(share, 0xff), 0xff);
    return _mm_add_epi16(share, ByteMul(pixels, _mm_sub_epi16(_mm_set1_epi16(255), shareAlpha)));
}

/// Reads the coverage of four pixels in a row into `four`, and settles them where no blending is
/// needed: most fours of a letter's box lie wholly outside it or wholly within, and an opaque
/// colour wholly within is the colour itself.
inline bool Settled(QRgb* pixels, const uchar* covered, QRgb opaque, uint& four) {
    std::memcpy(&four, covered, sizeof four);
    if (four == 0) {
        return true;
    }
    if (four == 0xffffffff && opaque != 0) {
        pixels[0] = pixels[1] = pixels[2] = pixels[3] = opaque;
        return true;
    }
    return false;
}

/// `Over` for four pixels in a row. No channel of the sums passes 255, as the colour is
/// premultiplied, so packing them back loses nothing.
inline void OverFour(QRgb* pixels, const uchar* covered, __m128i colour, QRgb opaque) {
    uint four = 0;
    if (Settled(pixels, covered, opaque, four)) {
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

#ifdef VERDONA_WIDE_STEPS
#define WIDE __attribute__((target("avx2")))

/// `OverFour` in one step of four pixels spread to 16 bits a channel, where the processor has
/// such steps; the same products, so the same pixels.
WIDE inline void OverFour(QRgb* pixels, const uchar* covered, __m256i colour, QRgb opaque) {
    uint four = 0;
    if (Settled(pixels, covered, opaque, four)) {
        return;
    }
    // Each pixel's coverage in each of its four channels.
    __m128i alphas = _mm_cvtsi32_si128(static_cast<int>(four));
    alphas = _mm_unpacklo_epi8(alphas, alphas);
    const __m256i spread = _mm256_cvtepu8_epi16(_mm_unpacklo_epi16(alphas, alphas));
    const __m256i row =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
    const __m256i share = ByteMul(colour, spread);
    const __m256i shareAlpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(share, 0xff), 0xff);
    const __m256i over =
        _mm256_add_epi16(share, ByteMul(row, _mm256_sub_epi16(_mm256_set1_epi16(255), shareAlpha)));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(pixels),
        _mm_packus_epi16(_mm256_castsi256_si128(over), _mm256_extracti128_si256(over, 1)));
}

/// `Blend`'s rows, four pixels a step.
WIDE void BlendWide(const Coverage& coverage, uchar* bits, qsizetype stride, QPoint corner,
                    QRect within, QRgb colour) {
    const QRgb opaque = qAlpha(colour) == 255 ? colour : 0;
    const __m256i spread = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(colour)));
    for (int row = within.top(); row <= within.bottom(); ++row) {
        const uchar* covered = coverage.rows.data() + static_cast<ptrdiff_t>(row * coverage.width);
        auto* pixels = reinterpret_cast<QRgb*>(bits + (corner.y() + row) * stride) + corner.x();
        int column = within.left();
        for (; column + 4 <= within.right() + 1; column += 4) {
            OverFour(pixels + column, covered + column, spread, opaque);
        }
        for (; column <= within.right(); ++column) {
            pixels[column] = Over(pixels[column], colour, covered[column]);
        }
    }
}

#undef WIDE

#endif

WideSteps wideSteps;

/// Blends a colour through a letter's coverage into the picture, from its corner at x, y.
void Blend(QImage& picture, const Coverage& coverage, int x, int y, QRgb colour) {
    const int left = std::max(0, -x);
    const int right = std::min(coverage.width, picture.width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(coverage.height, picture.height() - y);
    uchar* const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
#ifdef VERDONA_WIDE_STEPS
    if (wideSteps.On()) {
        // Rows and columns of the coverage that fall within the picture.
        const QRect within(QPoint(left, top), QPoint(right - 1, bottom - 1));
        if (within.isValid()) {
            BlendWide(coverage, bits, stride, {x, y}, within, colour);
        }
        return;
    }
#endif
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

/// Most stamps that are combined: an outline's 16 around a word and one below it.
constexpr size_t mostStamps = 17;
/// How far a stamp may lie from a letter's first, in whole pixels, to be combined.
constexpr int farthestStamp = 63;

/// A letter's stamps together: where each lies from the first in whole pixels, and in which
/// quarter of a pixel across. Letters of the same glyph and key cover the same pixels from their
/// first stamp's pixel, so they share one combined coverage.
struct StampsKey {
    quint32 glyph = 0;
    quint32 count = 0;
    /// Each stamp's pixels across and down from the first, each offset by 64, and its quarter.
    std::array<quint16, mostStamps + 1> placed{};

    bool operator==(const StampsKey&) const = default;
};
static_assert(sizeof(StampsKey) == 8 + 2 * (mostStamps + 1), "hashed as its bytes");

struct StampsKeyHash {
    size_t operator()(const StampsKey& key) const { return qHashBits(&key, sizeof key); }
};

/// Whether stamps that can be combined are.
bool combining = true;

/// The painter's rounding of a product of two bytes, for one channel.
inline uint CoverageMul(uint value, uint alpha) {
    const uint t = value * alpha;
    return (t + (t >> 8) + 0x80) >> 8;
}

/// Takes a stamp's row of coverage over a row of what the earlier stamps covered.
void CombineRow(uchar* combined, const uchar* covered, int width) {
    int column = 0;
#ifdef __SSE2__
    // Eight pixels a step, or the four that a row's whole fours leave, spread to 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const auto combine = [&](__m128i alpha, __m128i before) {
        alpha = _mm_unpacklo_epi8(alpha, zero);
        const __m128i product = _mm_mullo_epi16(_mm_unpacklo_epi8(before, zero),
                                                _mm_sub_epi16(_mm_set1_epi16(255), alpha));
        const __m128i rounded = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80)),
            8);
        return _mm_packus_epi16(_mm_add_epi16(alpha, rounded), zero);
    };
    for (; column + 8 <= width; column += 8) {
        auto* into = reinterpret_cast<__m128i*>(combined + column);
        _mm_storel_epi64(
            into, combine(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(covered + column)),
                          _mm_loadl_epi64(into)));
    }
    if (column + 4 <= width) {
        int alpha = 0;
        int before = 0;
        std::memcpy(&alpha, covered + column, sizeof alpha);
        std::memcpy(&before, combined + column, sizeof before);
        const int after =
            _mm_cvtsi128_si32(combine(_mm_cvtsi32_si128(alpha), _mm_cvtsi32_si128(before)));
        std::memcpy(combined + column, &after, sizeof after);
        column += 4;
    }
#endif
    for (; column < width; ++column) {
        const uint alpha = covered[column];
        combined[column] = static_cast<uchar>(alpha + CoverageMul(combined[column], 255 - alpha));
    }
}

/// The coverage of a letter's stamps together, each at its pixels from the first, combined in
/// their order as the painter blends an opaque colour through each in turn: its alpha then
/// takes each stamp's coverage over what the earlier ones left, so a pixel that any stamp covers
/// wholly is covered wholly. Null if the painter draws any of them.
std::unique_ptr<Coverage> Combine(std::span<const Coverage* const> stamps,
                                  std::span<const QPoint> from) {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    for (size_t k = 0; k < stamps.size(); ++k) {
        const Coverage* stamp = stamps[k];
        if (!stamp) {
            return nullptr;
        }
        if (stamp->rows.empty()) {
            continue;
        }
        left = std::min(left, from[k].x() + stamp->left);
        top = std::min(top, from[k].y() + stamp->top);
        right = std::max(right, from[k].x() + stamp->left + stamp->width);
        bottom = std::max(bottom, from[k].y() + stamp->top + stamp->height);
    }
    auto together = std::make_unique<Coverage>();
    if (right < left) {
        return together;
    }
    together->left = left;
    together->top = top;
    together->width = (right - left + 3) / 4 * 4;
    together->height = bottom - top;
    together->rows.resize(static_cast<size_t>(together->width * together->height));
    for (size_t k = 0; k < stamps.size(); ++k) {
        const Coverage& stamp = *stamps[k];
        const int x = from[k].x() + stamp.left - left;
        const int y = from[k].y() + stamp.top - top;
        for (int row = 0; row < stamp.height; ++row) {
            const uchar* covered = stamp.rows.data() + static_cast<ptrdiff_t>(row * stamp.width);
            uchar* combined =
                together->rows.data() + static_cast<ptrdiff_t>((y + row) * together->width + x);
            CombineRow(combined, covered, stamp.width);
        }
    }
    return together;
}

/// The combined coverages of each typeface and size, as many as a few screens of texts use.
class KeptCombinations {
public:
    using Table = std::unordered_map<StampsKey, std::unique_ptr<Coverage>, StampsKeyHash>;

    /// The combinations of one typeface at one size. Good until the next call.
    Table& Of(const QRawFont& font) {
        constexpr qsizetype combinationsKept = 4096;
        if (count > combinationsKept) {
            tables.clear();
            count = 0;
        }
        return tables[font];
    }

    /// The letter's combination, made by `make` the first time; null where the painter draws.
    template <typename Make> const Coverage* Find(Table& table, const StampsKey& key, Make make) {
        if (const auto found = table.find(key); found != table.end()) {
            return found->second.get();
        }
        ++count;
        return table.try_emplace(key, make()).first->second.get();
    }

    void Forget() {
        tables.clear();
        count = 0;
    }

private:
    struct Hash {
        size_t operator()(const QRawFont& font) const { return qHash(font); }
    };
    std::unordered_map<QRawFont, Table, Hash> tables;
    qsizetype count = 0;
};

KeptCombinations& Combined() {
    static KeptCombinations combined;
    return combined;
}

} // namespace

void KeepLettersFromStart(bool keep, PictureStore& store) {
    Kept().KeepFromStart(keep, store);
}

void KeepLettersFromStart(bool keep) {
    KeepLettersFromStart(keep, PictureStore::Shared());
}

void PrepareKeptLetters() {
    Kept().ReadRecord();
}

void ForgetLetters() {
    Kept().Forget();
    Combined().Forget();
}

qsizetype LettersDrawn() {
    return lettersDrawn;
}

bool BlendInWideSteps(bool wide) {
    return wideSteps.Set(wide);
}

bool CombineStamps(bool combine) {
    return std::exchange(combining, combine);
}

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

void StampGlyphsShifted(QPainter& painter, QPointF position, const QList<QGlyphRun>& glyphs,
                        std::span<const QPointF> shifts) {
    const QRgb colour = painter.pen().color().rgba64().premultiplied().toArgb32();
    // A translucent colour blended twice is not the colour blended once through the combined
    // coverage, so its stamps stay apart.
    if (!combining || shifts.size() < 2 || shifts.size() > mostStamps || qAlpha(colour) != 255 ||
        !StampsItself(painter, glyphs)) {
        for (const QPointF shift : shifts) {
            StampGlyphs(painter, position + shift, glyphs);
        }
        return;
    }
    auto& picture = *static_cast<QImage*>(painter.device());
    const QPointF offset(painter.deviceTransform().dx(), painter.deviceTransform().dy());
    KeptLetters& kept = Kept();
    KeptCombinations& combined = Combined();
    const size_t count = shifts.size();
    std::array<Placed, mostStamps> placed{};
    std::array<QPoint, mostStamps> from{};
    std::array<const Coverage*, mostStamps> stamps{};
    for (const QGlyphRun& run : glyphs) {
        const QRawFont font = run.rawFont();
        KeptLetters::Table& table = kept.Of(font);
        KeptCombinations::Table& together = combined.Of(font);
        const QList<quint32> letters = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            // Each stamp lies where it would if stamped alone.
            StampsKey key;
            key.glyph = letters[i];
            key.count = static_cast<quint32>(count);
            bool near = true;
            for (size_t k = 0; k < count; ++k) {
                placed[k] = Place(position + shifts[k] + places[i] + offset);
                from[k] = {placed[k].x - placed[0].x, placed[k].y - placed[0].y};
                near = near && std::abs(from[k].x()) <= farthestStamp &&
                       std::abs(from[k].y()) <= farthestStamp;
                key.placed[k] = static_cast<quint16>(((from[k].x() + 64) << 9) |
                                                     ((from[k].y() + 64) << 2) | placed[k].quarter);
            }
            const Coverage* coverage = nullptr;
            if (near) {
                coverage = combined.Find(together, key, [&] {
                    for (size_t k = 0; k < count; ++k) {
                        stamps[k] = kept.Find(table, font, letters[i], placed[k].quarter);
                    }
                    return Combine({stamps.data(), count}, {from.data(), count});
                });
            }
            if (coverage) {
                Blend(picture, *coverage, placed[0].x + coverage->left, placed[0].y + coverage->top,
                      colour);
                continue;
            }
            // Stamped one by one, as the painter draws some of them.
            for (size_t k = 0; k < count; ++k) {
                if (const Coverage* one = kept.Find(table, font, letters[i], placed[k].quarter)) {
                    Blend(picture, *one, placed[k].x + one->left, placed[k].y + one->top, colour);
                    continue;
                }
                QGlyphRun alone;
                alone.setRawFont(font);
                alone.setGlyphIndexes({letters[i]});
                alone.setPositions({places[i]});
                painter.drawGlyphRun(position + shifts[k], alone);
            }
        }
    }
}

} // namespace app

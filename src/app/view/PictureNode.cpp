#include "app/view/PictureNode.h"

#include "app/view/BlendSteps.h"
#include "app/view/PictureStore.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

namespace app {
namespace {

/// A picture's size was rounded to whole pixels when it was painted.
constexpr qreal roundingSlack = 0.6;
/// Qt hands a taller piece to other threads, and waking them costs more than the work.
constexpr int resampledRows = 90;
/// Where a step along the window's row moves less than this far across the picture's rows, in
/// its pixels, the painter resamples the picture a pixel at a time.
constexpr qreal slowestStep = 0.125;
/// Enough for the sizes of the pulses in sight, for each pixel of the window: a pulse's sizes
/// grow with the window's pixels, and a window of four times as many that kept only as many bytes
/// would resample most of its pulses anew in every frame, as each size crowds out one that comes
/// back within the pulse.
constexpr qsizetype resizedBytesPerPixel = 8;
/// What a window of 540 x 960 pixels keeps, and the least that any window does.
constexpr qsizetype leastResizedBytes = 4 << 20;
/// The room that the resampled pictures of a window are kept in.
qsizetype ResampledRoom(const QQuickWindow& window) {
    const qreal ratio = window.effectiveDevicePixelRatio();
    return std::max(leastResizedBytes, resizedBytesPerPixel * qsizetype(window.width() * ratio) *
                                           qsizetype(window.height() * ratio));
}
/// A larger picture is scaled mostly as it opens or closes, through sizes that do not come back.
constexpr qsizetype largestResized = 256 * 256;
/// Below this, in pixels, what a core saves does not pay for another node.
constexpr qsizetype smallestCore = 128 * 128;

PictureNode::Drawn drawn;

/// A picture resampled to a size, kept for every node that shows the same picture: equal plates
/// and sprites share one picture, and their pulses pass through the same sizes. A picture that is
/// changed or made anew has another key, so what was made from the old one is never found for it.
struct Resampled {
    qint64 picture;
    QSize pixels;
    QImage image;
    /// Where it has a pixel that is not clear, in its pixels.
    QRect inked;
    /// When it was last used, of `uses`.
    quint64 used;
};
std::vector<Resampled> resampled;
qsizetype resampledBytes = 0;
/// The one used longest ago goes first: a size that a pulse comes back to stays, while the
/// pictures of a text that changes in every frame, resampled once each, soon go.
quint64 uses = 0;

/// Whether pictures resampled to a size are kept in the store of kept pictures, as a start's first
/// pictures are; see `KeepResampledFromStart`.
bool keepingResampled = false;

/// Two hashes of 64 bits of `bytes`, the same in every run of the program. The toolkit's own hash
/// of bytes mixes in the seed that it draws for its tables at each start, whatever seed it is
/// given, so a picture kept under it would never be found again.
std::array<quint64, 2> HashPixels(const uchar* bits, qsizetype bytes) {
    constexpr quint64 first = 0x9e3779b97f4a7c15ULL;
    constexpr quint64 second = 0xc2b2ae3d27d4eb4fULL;
    std::array<quint64, 2> hash{0xa0761d6478bd642fULL ^ quint64(bytes),
                                0xe7037ed1a0b428dbULL + quint64(bytes)};
    const auto mix = [&hash](quint64 word) {
        hash[0] = std::rotl((hash[0] ^ word) * first, 29);
        hash[1] = std::rotl((hash[1] + word) * second, 31) ^ word;
    };
    qsizetype at = 0;
    for (; at + 8 <= bytes; at += 8) {
        quint64 word = 0;
        std::memcpy(&word, bits + at, 8);
        mix(word);
    }
    if (at < bytes) {
        quint64 word = 0;
        std::memcpy(&word, bits + at, size_t(bytes - at));
        mix(word);
    }
    for (quint64& each : hash) {
        each ^= each >> 33;
        each *= first;
        each ^= each >> 29;
    }
    return hash;
}

/// True when no pixel lets what lies below show through. Most pictures have a clear corner, and
/// are told apart at their first pixel.
bool IsOpaque(const QImage& picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
        return !picture.hasAlphaChannel();
    }
    for (int row = 0; row < picture.height(); ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        if (!std::all_of(pixel, pixel + picture.width(),
                         [](QRgb each) { return qAlpha(each) == 255; })) {
            return false;
        }
    }
    return true;
}

/// The rows and columns on each side of the picture in which every pixel is clear, in pixels.
QMargins ClearRim(const QImage& picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || picture.isNull()) {
        return {};
    }
    const int width = picture.width();
    const int height = picture.height();
    const auto clearRow = [&](int row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        return std::all_of(pixel, pixel + width, [](QRgb each) { return qAlpha(each) == 0; });
    };
    int top = 0;
    while (top < height && clearRow(top)) {
        ++top;
    }
    if (top == height) {
        return {};
    }
    int bottom = 0;
    while (clearRow(height - 1 - bottom)) {
        ++bottom;
    }
    int left = width;
    int right = width;
    for (int row = top; row < height - bottom; ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        int first = 0;
        while (first < left && qAlpha(pixel[first]) == 0) {
            ++first;
        }
        left = first;
        int last = 0;
        while (last < right && qAlpha(pixel[width - 1 - last]) == 0) {
            ++last;
        }
        right = last;
    }
    return {left, top, right, bottom};
}

/// One pixel of a picture over one of the window's, as the painter blends them: an opaque pixel is
/// copied, a clear one leaves the window's as it is, and any other is added to the window's pixel
/// scaled by what it leaves clear.
inline QRgb Over(QRgb pixel, QRgb over) {
    if (over >= 0xff000000) {
        return over;
    }
    return over == 0 ? pixel : over + ByteMul(pixel, qAlpha(~over));
}

#ifdef __SSE2__
/// `Over` for four pixels in a row, each channel of the window's spread to 16 bits as the even
/// (blue and red) and odd (green and alpha) ones apart. No channel of the sums passes 255, as both
/// are premultiplied.
inline void OverFour(QRgb* pixels, const QRgb* over) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, alphaMask), alphaMask)) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), source);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(source, _mm_setzero_si128())) == 0xffff) {
        return;
    }
    const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    // What each source pixel leaves clear, in both halves of each pixel.
    __m128i left = _mm_srli_epi32(source, 24);
    left = _mm_sub_epi16(_mm_set1_epi16(255), _mm_or_si128(left, _mm_slli_epi32(left, 16)));
    const __m128i even = ByteMul(_mm_and_si128(row, _mm_set1_epi32(0x00ff00ff)), left);
    const __m128i odd = ByteMul(_mm_srli_epi16(row, 8), left);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                     _mm_add_epi8(source, _mm_or_si128(even, _mm_slli_epi16(odd, 8))));
}
#endif

/// Blends `count` pixels of a picture's row over as many of the window's.
void OverRow(QRgb* pixels, const QRgb* over, int count) {
    int column = 0;
#ifdef __SSE2__
    for (; column + 4 <= count; column += 4) {
        OverFour(pixels + column, over + column);
    }
#endif
    for (; column < count; ++column) {
        pixels[column] = Over(pixels[column], over[column]);
    }
}

/// A block of pixels, `width` across and `height` down, of the window and of the picture over it.
struct Block {
    uchar* pixels;
    qsizetype stride;
    const uchar* over;
    qsizetype overStride;
    int width;
    int height;
};

/// Blends the picture's pixels over the window's in the block.
void OverBlock(const Block& block) {
    for (int row = 0; row < block.height; ++row) {
        OverRow(reinterpret_cast<QRgb*>(block.pixels + row * block.stride),
                reinterpret_cast<const QRgb*>(block.over + row * block.overStride), block.width);
    }
}

#ifdef VERDONA_WIDE_STEPS
/// `Over` for eight pixels in a row, as `OverFour` does it.
VERDONA_WIDE inline __m256i OverEight(__m256i source, __m256i row) {
    // Each pixel's alpha into both of its halves of 16 bits.
    const __m256i alphas =
        _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3, -1,
                         7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i left =
        _mm256_sub_epi16(_mm256_set1_epi16(255), _mm256_shuffle_epi8(source, alphas));
    const __m256i even = ByteMul(_mm256_and_si256(row, _mm256_set1_epi32(0x00ff00ff)), left);
    const __m256i odd = ByteMul(_mm256_srli_epi16(row, 8), left);
    return _mm256_add_epi8(source, _mm256_or_si256(even, _mm256_slli_epi16(odd, 8)));
}

/// `OverBlock` eight pixels a step, where the processor has such steps: most steps of a picture
/// are wholly opaque or wholly clear, and settled by one test each. A row's last pixels short of
/// eight are one step that reads and writes only those.
VERDONA_WIDE void OverBlockWide(const Block& block) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000));
    const int whole = block.width & ~7;
    const int rest = block.width - whole;
    const __m256i restLanes =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i restAlphas = _mm256_and_si256(alphaMask, restLanes);
    for (int row = 0; row < block.height; ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(block.pixels + row * block.stride);
        const auto* over = reinterpret_cast<const QRgb*>(block.over + row * block.overStride);
        for (int column = 0; column < whole; column += 8) {
            const __m256i source =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(over + column));
            auto* into = reinterpret_cast<__m256i*>(pixels + column);
            if (_mm256_testc_si256(source, alphaMask)) {
                _mm256_storeu_si256(into, source);
            } else if (!_mm256_testz_si256(source, source)) {
                _mm256_storeu_si256(into, OverEight(source, _mm256_loadu_si256(into)));
            }
        }
        if (rest == 0) {
            continue;
        }
        auto* into = reinterpret_cast<int*>(pixels + whole);
        const __m256i source =
            _mm256_maskload_epi32(reinterpret_cast<const int*>(over + whole), restLanes);
        if (_mm256_testc_si256(source, restAlphas)) {
            _mm256_maskstore_epi32(into, restLanes, source);
        } else if (!_mm256_testz_si256(source, source)) {
            _mm256_maskstore_epi32(into, restLanes,
                                   OverEight(source, _mm256_maskload_epi32(into, restLanes)));
        }
    }
}

#endif

WideSteps wideSteps;

/// Blends the picture's pixels over the window's in the block, in the widest steps there are.
void BlendBlock(const Block& block) {
#ifdef VERDONA_WIDE_STEPS
    if (wideSteps.On()) {
        OverBlockWide(block);
        return;
    }
#endif
    OverBlock(block);
}

/// Blends `count` pixels of a picture's row over as many of the window's, as `BlendPart` does.
void OverPixels(uchar* pixels, const uchar* over, int count) {
    if (count > 0) {
        BlendBlock({pixels, 0, over, 0, count, 1});
    }
}

/// For each row of a picture, the columns around its middle in which every pixel is the one in the
/// middle, from the first to past the last.
std::vector<std::pair<int, int>> OneColourSpans(const QImage& picture) {
    std::vector<std::pair<int, int>> spans(std::size_t(std::max(0, picture.height())));
    const int width = picture.width();
    for (int row = 0; row < picture.height() && width > 0; ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        const QRgb colour = pixel[width / 2];
        int first = width / 2;
        while (first > 0 && pixel[first - 1] == colour) {
            --first;
        }
        int last = width / 2 + 1;
        while (last < width && pixel[last] == colour) {
            ++last;
        }
        spans[std::size_t(row)] = {first, last};
    }
    return spans;
}

/// The window's picture, where the painter would copy a picture as it stands by blending its
/// pixels into the window's rows, and the window's pixels a unit.
struct Rows {
    QImage* window = nullptr;
    int ratio = 1;
};

/// The rows that a picture copied as it stands may be blended into here rather than by the
/// painter; none where the painter would do anything else than `Over` or a plain copy. Leaves
/// the painter's transform at the window's units, as a copy wants it.
Rows OwnRows(QPainter& painter, const QImage& picture) {
    const QImage::Format format = picture.format();
    if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) ||
        picture.devicePixelRatio() != 1) {
        return {};
    }
    // Its pixels are written where the painter writes them, so the picture must be its own.
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine() ||
        painter.paintEngine()->type() != QPaintEngine::Raster ||
        !painter.paintEngine()->systemClip().isEmpty()) {
        return {};
    }
    auto* window = static_cast<QImage*>(device);
    if ((window->format() != QImage::Format_ARGB32_Premultiplied &&
         window->format() != QImage::Format_RGB32) ||
        !window->isDetached()) {
        return {};
    }
    const qreal density = window->devicePixelRatio();
    const int ratio = qRound(density);
    if (ratio < 1 || ratio != density ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1) {
        return {};
    }
    if (!painter.worldTransform().isIdentity()) {
        painter.setTransform({});
    }
    if (painter.deviceTransform() != QTransform::fromScale(ratio, ratio)) {
        return {};
    }
    return {window, ratio};
}

/// Blends the picture, its corner at that pixel of the window, into the window's pixels in
/// `part`, as the painter would.
void BlendPart(QImage& window, const QRect& part, const QImage& picture, QPoint corner) {
    const QRect drawn = part & window.rect() & picture.rect().translated(corner);
    if (drawn.isEmpty()) {
        return;
    }
    const qsizetype stride = window.bytesPerLine();
    const qsizetype overStride = picture.bytesPerLine();
    const Block block{window.bits() + drawn.top() * stride + drawn.left() * qsizetype(sizeof(QRgb)),
                      stride,
                      picture.constBits() + (drawn.top() - corner.y()) * overStride +
                          (drawn.left() - corner.x()) * qsizetype(sizeof(QRgb)),
                      overStride,
                      drawn.width(),
                      drawn.height()};
    if (picture.format() == QImage::Format_RGB32) {
        for (int row = 0; row < block.height; ++row) {
            std::memcpy(block.pixels + row * stride, block.over + row * overStride,
                        sizeof(QRgb) * size_t(block.width));
        }
        return;
    }
    BlendBlock(block);
}

/// Sets a hint only where it differs: the painter works out its state anew for every hint set.
void SetHint(QPainter& painter, QPainter::RenderHint hint, bool on) {
    if (painter.testRenderHint(hint) != on) {
        painter.setRenderHint(hint, on);
    }
}

/// Copies the picture, its corner at that pixel of the window, into one part of the frame: into
/// the window's rows if it has them, else by the painter.
void CopyPart(QPainter& painter, const Rows& rows, const QRect& part, const QImage& picture,
              QPoint corner, qreal ratio) {
    if (rows.window) {
        const int scale = rows.ratio;
        BlendPart(
            *rows.window,
            QRect(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale),
            picture, corner);
        return;
    }
    if (!painter.worldTransform().isIdentity()) {
        painter.setTransform({});
    }
    painter.setClipRect(part);
    if (ratio != 1) {
        painter.scale(1 / ratio, 1 / ratio);
    }
    painter.drawImage(corner, picture);
}

} // namespace

QRect PictureNode::Inked(const QImage& picture) {
    return picture.rect().marginsRemoved(ClearRim(picture));
}

QRect PictureNode::InkedInWindow(const QRect& inked, QPoint corner, qreal ratio) {
    const QRect pixels = inked.translated(corner);
    return ratio == 1 ? pixels
                      : QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio)
                            .toAlignedRect();
}

bool PictureNode::Copies(const QTransform& toWindow, qreal ratio, const QRectF& place,
                         QSize pixels) {
    if (toWindow.isRotating()) {
        return false;
    }
    const QSizeF wanted =
        QSizeF(place.width() * toWindow.m11(), place.height() * toWindow.m22()) * ratio;
    return std::abs(wanted.width() - pixels.width()) < roundingSlack &&
           std::abs(wanted.height() - pixels.height()) < roundingSlack;
}

void PictureNode::KeepResampledFromStart(bool keep) {
    keepingResampled = keep;
}

QByteArray PictureNode::DescribeResampled(const QImage& picture, QSize wanted) {
    QByteArray description("resampled\n");
    for (const qsizetype number : {qsizetype(picture.width()), qsizetype(picture.height()),
                                   qsizetype(picture.format()), qsizetype(picture.bytesPerLine()),
                                   qsizetype(wanted.width()), qsizetype(wanted.height())}) {
        description += QByteArray::number(number) + ' ';
    }
    for (const quint64 hash : HashPixels(picture.constBits(), picture.sizeInBytes())) {
        description += QByteArray::number(hash, 16) + ' ';
    }
    return description;
}

PictureNode::Drawn PictureNode::SoFar() {
    return drawn;
}

bool PictureNode::BlendsItself(QPainter& painter, const QImage& picture) {
    return OwnRows(painter, picture).window != nullptr;
}

bool PictureNode::BlendInWideSteps(bool wide) {
    return wideSteps.Set(wide);
}

void PictureNode::Show(const QImage& picture, const QRectF& where) {
    // The painter copies an opaque picture as it stands, where it blends one that may be clear.
    const bool opaque = IsOpaque(picture);
    image = opaque ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    pixels = image.size();
    place = where;
    const QMargins clearRim = ClearRim(image);
    inked = image.rect().marginsRemoved(clearRim);
    if (!core && !image.isNull()) {
        // A resampled picture may blur a pixel into its rim.
        const QMargins rim = clearRim - QMargins(1, 1, 1, 1);
        const qreal across = where.width() / image.width();
        const qreal down = where.height() / image.height();
        clear = QMarginsF(std::max(0, rim.left()) * across, std::max(0, rim.top()) * down,
                          std::max(0, rim.right()) * across, std::max(0, rim.bottom()) * down);
    }
    resized = {};
    resizedPixels = {};
    turned = {};
    ForgetTurns();
    quartered = {};
    markDirty(DirtyMaterial);
    if (core) {
        return;
    }
    const bool wantsCore = opaque && qsizetype(image.width()) * image.height() >= smallestCore &&
                           where.width() > 4 * coreInset && where.height() > 4 * coreInset;
    if (wantsCore && !coreNode) {
        coreNode = new PictureNode(window, true);
        appendChildNode(coreNode);
    } else if (!wantsCore && coreNode) {
        removeChildNode(coreNode);
        delete std::exchange(coreNode, nullptr);
    }
    if (coreNode) {
        coreNode->Show(image, place);
    }
}

void PictureNode::MoveTo(const QRectF& where) {
    if (where != place) {
        place = where;
        turned = {};
        ForgetTurns();
        markDirty(DirtyMaterial);
    }
}

void PictureNode::KeepAbove(qreal bottom) {
    if (bottom != keptAbove) {
        keptAbove = bottom;
        markDirty(DirtyMaterial);
    }
    if (coreNode) {
        coreNode->KeepAbove(bottom);
    }
}

void PictureNode::HoldWithin(QPointF middle, qreal units) {
    if (middle != reachMiddle || units != reach) {
        reachMiddle = middle;
        reach = units;
        markDirty(DirtyMaterial);
    }
}

void PictureNode::KeepTurns(int count) {
    if (count != keptTurns) {
        keptTurns = count;
        ForgetTurns();
    }
}

void PictureNode::ForgetTurns() {
    turnsKept.clear();
    turnsKeptBytes = 0;
}

QRectF PictureNode::WithinReach(const QRectF& drawn) const {
    // The renderer places the node by the transforms of the nodes above it, from the nearest up.
    QTransform toWindow;
    for (const QSGNode* up = parent(); up; up = up->parent()) {
        if (up->type() == QSGNode::TransformNodeType) {
            toWindow *= static_cast<const QSGTransformNode*>(up)->matrix().toTransform();
        }
    }
    if (!toWindow.isRotating() || !toWindow.isAffine()) {
        return drawn;
    }
    // A square of half side h maps onto a box of half width h (|m11| + |m21|) and half height
    // h (|m12| + |m22|); the circle onto one of half width r |(m11, m21)| and half height
    // r |(m12, m22)|. Past the circle: two pixels of the window for the resampling's blur, and a
    // unit for the renderer's rounding of the claim to whole units.
    const qreal blur = 2 / window.effectiveDevicePixelRatio();
    const auto half = [&](qreal along, qreal across) {
        const qreal sum = std::abs(along) + std::abs(across);
        return sum > 0 ? (reach * std::hypot(along, across) + blur) / sum : reach + blur;
    };
    const qreal side =
        std::max(half(toWindow.m11(), toWindow.m21()), half(toWindow.m12(), toWindow.m22())) + 1;
    const QRectF square(reachMiddle.x() - side, reachMiddle.y() - side, 2 * side, 2 * side);
    return square.width() < drawn.width() && square.height() < drawn.height() ? square : drawn;
}

const QImage& PictureNode::Resized(QSize wanted) {
    if (resizedPixels == wanted) {
        return resized;
    }
    resizedPixels = wanted;
    const qint64 key = image.cacheKey();
    const auto found = std::ranges::find_if(resampled, [&](const Resampled& each) {
        return each.picture == key && each.pixels == wanted;
    });
    if (found != resampled.end()) {
        found->used = ++uses;
        resized = found->image;
        resizedInked = found->inked;
        return resized;
    }
    // The store keeps premultiplied pixels, as the pictures painted here are.
    const QByteArray description =
        keepingResampled && image.format() == QImage::Format_ARGB32_Premultiplied
            ? DescribeResampled(image, wanted)
            : QByteArray();
    resized =
        description.isEmpty() ? QImage() : PictureStore::Shared().FindPainted(description, wanted);
    if (resized.isNull()) {
        resized = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ++drawn.resized;
        if (!description.isEmpty()) {
            PictureStore::Shared().KeepPainted(description, resized);
        }
    }
    resizedInked = Inked(resized);
    const qsizetype budget = ResampledRoom(window);
    resampledBytes += resized.sizeInBytes();
    while (resampledBytes > budget && !resampled.empty()) {
        const auto oldest = std::ranges::min_element(resampled, {}, &Resampled::used);
        resampledBytes -= oldest->image.sizeInBytes();
        resampled.erase(oldest);
    }
    resampled.push_back({key, wanted, resized, resizedInked, ++uses});
    return resized;
}

const QImage& PictureNode::Turned(const QTransform& toPixels) {
    if (!turned.isNull() && toPixels == turnedBy) {
        return turned;
    }
    turnedBy = toPixels;
    if (const auto kept = std::ranges::find(turnsKept, toPixels, &TurnKept::by);
        kept != turnsKept.end()) {
        turned = kept->image;
        turnedCorner = kept->corner;
        turnedInked = kept->inked;
        return turned;
    }
    ++drawn.turned;
    // With a pixel of room for the resampling's blur.
    const QRect box = toPixels.mapRect(place).toAlignedRect().adjusted(-1, -1, 1, 1);
    turned = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Over clear pixels, blending a pixel gives the pixel itself, at any coverage of its edge, so
    // the resampled pixels are written as they come rather than blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QTransform toBox = toPixels * QTransform::fromTranslate(-box.left(), -box.top());
    // The painter resamples a picture whose rows run nearly down the window, within some seven
    // degrees of a quarter turn or three, a pixel at a time, about five times as slowly as one
    // turned otherwise. Such a picture is resampled from a copy of itself turned by a quarter,
    // which moves its pixels without resampling them, into its place turned as far about its
    // middle, and turned back from there: the same place in the window, with pixels that differ
    // by a few shades at most.
    const QTransform pictureToBox =
        QTransform(place.width() / pixels.width(), 0, 0, place.height() / pixels.height(),
                   place.x(), place.y()) *
        toBox;
    QRectF drawnPlace = place;
    const QImage* source = &image;
    const QPointF middle = place.center();
    const QTransform quarter = QTransform::fromTranslate(-middle.x(), -middle.y()) *
                               QTransform().rotate(90) *
                               QTransform::fromTranslate(middle.x(), middle.y());
    // Turned back from a whole quarter turn it would stand straight, and the painter places a
    // straight picture on whole pixels rather than resampling it.
    if (std::abs(pictureToBox.inverted().m11()) < slowestStep &&
        (quarter.inverted() * toBox).isRotating()) {
        if (quartered.isNull()) {
            quartered = image.transformed(QTransform().rotate(90));
        }
        drawnPlace = quarter.mapRect(place);
        source = &quartered;
        toBox = quarter.inverted() * toBox;
    }
    // Blended over clear pixels, each resampled pixel stands as it is; blended over the window's
    // later, it gives what drawing it there would have. A row's pixels depend only on where the
    // row begins, which the bands do not move.
    for (int top = 0; top < box.height(); top += resampledRows) {
        painter.setTransform({});
        painter.setClipRect(QRect(0, top, box.width(), resampledRows));
        painter.setTransform(toBox);
        painter.drawImage(drawnPlace, *source);
    }
    painter.end();
    turnedCorner = box.topLeft();
    // Where its pixels may not be clear: the picture's own, turned, and the reach of the
    // resampling's blur around them, a pixel of the picture; working it out costs far less than
    // reading every pixel.
    const qreal across = place.width() / pixels.width();
    const qreal down = place.height() / pixels.height();
    const QRectF inkedPlace(place.x() + inked.x() * across, place.y() + inked.y() * down,
                            inked.width() * across, inked.height() * down);
    const int blur =
        1 + int(std::ceil(std::max(std::hypot(toPixels.m11(), toPixels.m12()) * across,
                                   std::hypot(toPixels.m21(), toPixels.m22()) * down)));
    turnedInked =
        (toPixels.mapRect(inkedPlace).toAlignedRect().adjusted(-blur, -blur, blur, blur) & box)
            .translated(-box.topLeft());
    // Kept only where the whole repeat fits in as much room as the resampled pictures have: a
    // part of it would be drawn anew at every turn all the same, while holding room.
    const qsizetype room = ResampledRoom(window);
    if (int(turnsKept.size()) < keptTurns && qsizetype(keptTurns) * turned.sizeInBytes() <= room &&
        turnsKeptBytes + turned.sizeInBytes() <= room) {
        turnsKept.push_back({toPixels, turned, turnedCorner, turnedInked});
        turnsKeptBytes += turned.sizeInBytes();
    }
    return turned;
}

QPainter& PictureNode::Painter() const {
    return *static_cast<QPainter*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
}

void PictureNode::Copy(QPainter& painter, const QRegion& parts, const QImage& picture,
                       QPoint corner) {
    if (parts.isEmpty()) {
        return;
    }
    SetHint(painter, QPainter::Antialiasing, false);
    SetHint(painter, QPainter::SmoothPixmapTransform, false);
    const qreal ratio = painter.device()->devicePixelRatio();
    const Rows rows = OwnRows(painter, picture);
    ++drawn.pictures;
    for (const QRect& part : parts) {
        drawn.pixels += qsizetype(part.width()) * part.height();
        CopyPart(painter, rows, part, picture, corner, ratio);
    }
}

bool PictureNode::RenderOverStill(const RenderState* state, const QImage& under, QPoint underCorner,
                                  OverStill& kept) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied ||
        under.format() != QImage::Format_RGB32 || inheritedOpacity() < 1 ||
        std::isfinite(keptAbove)) {
        return false;
    }
    QPainter& painter = Painter();
    const QTransform toWindow = matrix()->toTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSizeF excess =
        QSizeF(place.width() * toWindow.m11(), place.height() * toWindow.m22()) * ratio -
        QSizeF(pixels);
    if (toWindow.isRotating() || std::abs(excess.width()) >= roundingSlack ||
        std::abs(excess.height()) >= roundingSlack) {
        return false;
    }
    painter.setOpacity(1);
    SetHint(painter, QPainter::Antialiasing, false);
    SetHint(painter, QPainter::SmoothPixmapTransform, false);
    const Rows rows = OwnRows(painter, image);
    if (!rows.window || !OwnRows(painter, under).window) {
        return false;
    }
    copied = true;
    const QPoint corner = (toWindow.map(place.topLeft()) * ratio).toPoint();
    const int shift = corner.y() - underCorner.y();
    if (kept.under != under.cacheKey() || kept.over != image.cacheKey() || kept.rows != shift) {
        kept.under = under.cacheKey();
        kept.over = image.cacheKey();
        kept.rows = shift;
        kept.spans = OneColourSpans(under);
        kept.blended = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < image.height(); ++row) {
            const int below = row + shift;
            auto* pixel = reinterpret_cast<QRgb*>(kept.blended.scanLine(row));
            const QRgb colour = below >= 0 && below < under.height()
                                    ? reinterpret_cast<const QRgb*>(under.constScanLine(
                                          below))[kept.spans[std::size_t(below)].first]
                                    : 0;
            std::fill(pixel, pixel + image.width(), colour);
            OverPixels(reinterpret_cast<uchar*>(pixel), image.constScanLine(row), image.width());
        }
    }
    const QRegion& parts = *state->clipRegion();
    if (!parts.isEmpty()) {
        ++drawn.pictures;
    }
    ++drawn.pictures;
    QImage& window = *rows.window;
    const int scale = rows.ratio;
    const auto inPixels = [scale](const QRect& part) {
        return QRect(part.x() * scale, part.y() * scale, part.width() * scale,
                     part.height() * scale);
    };
    const QRect inWindow = InkedInWindow(inked, corner, ratio);
    const QRect underPlace = under.rect().translated(underCorner);
    const QRect overPlace = image.rect().translated(corner);
    const qsizetype stride = window.bytesPerLine();
    constexpr int bytes = sizeof(QRgb);
    for (const QRect& part : parts) {
        drawn.pixels += qsizetype(part.width()) * part.height();
        const QRect overPart = part & inWindow;
        if (!overPart.isEmpty()) {
            drawn.pixels += qsizetype(overPart.width()) * overPart.height();
        }
        const QRect underDrawn = inPixels(part) & window.rect() & underPlace;
        const QRect overDrawn =
            overPart.isEmpty() ? QRect() : inPixels(overPart) & window.rect() & overPlace;
        const int top = std::min(underDrawn.isEmpty() ? INT_MAX : underDrawn.top(),
                                 overDrawn.isEmpty() ? INT_MAX : overDrawn.top());
        const int bottom = std::max(underDrawn.isEmpty() ? INT_MIN : underDrawn.bottom(),
                                    overDrawn.isEmpty() ? INT_MIN : overDrawn.bottom());
        for (int y = top; y <= bottom; ++y) {
            uchar* into = window.bits() + y * stride;
            const bool underRow = y >= underDrawn.top() && y <= underDrawn.bottom();
            const bool overRow = y >= overDrawn.top() && y <= overDrawn.bottom();
            // Columns from the first to past the last.
            const int underLeft = underRow ? underDrawn.left() : 0;
            const int underRight = underRow ? underDrawn.right() + 1 : 0;
            const int overLeft = overRow ? overDrawn.left() : 0;
            const int overRight = overRow ? overDrawn.right() + 1 : 0;
            // Each picture's pixel at a column of the window, on this row.
            const auto underAt = [&](int x) {
                return under.constScanLine(y - underCorner.y()) + (x - underCorner.x()) * bytes;
            };
            const auto overAt = [&](int x) {
                return image.constScanLine(y - corner.y()) + (x - corner.x()) * bytes;
            };
            // Where both lie and the row under is of one colour, the pixels blended already.
            int middleLeft = 0;
            int middleRight = 0;
            if (underRow && overRow) {
                const auto [first, last] = kept.spans[std::size_t(y - underCorner.y())];
                middleLeft = std::max({underLeft, overLeft, underCorner.x() + first});
                middleRight = std::min({underRight, overRight, underCorner.x() + last});
            }
            if (middleLeft >= middleRight) {
                if (underRow) {
                    std::memcpy(into + underLeft * bytes, underAt(underLeft),
                                std::size_t(underRight - underLeft) * bytes);
                }
                if (overRow) {
                    OverPixels(into + overLeft * bytes, overAt(overLeft), overRight - overLeft);
                }
                continue;
            }
            std::memcpy(into + underLeft * bytes, underAt(underLeft),
                        std::size_t(middleLeft - underLeft) * bytes);
            std::memcpy(into + middleRight * bytes, underAt(middleRight),
                        std::size_t(underRight - middleRight) * bytes);
            std::memcpy(into + middleLeft * bytes,
                        kept.blended.constScanLine(y - corner.y()) +
                            (middleLeft - corner.x()) * bytes,
                        std::size_t(middleRight - middleLeft) * bytes);
            OverPixels(into + overLeft * bytes, overAt(overLeft), middleLeft - overLeft);
            OverPixels(into + middleRight * bytes, overAt(middleRight), overRight - middleRight);
        }
    }
    return true;
}

void PictureNode::render(const RenderState* state) {
    QPainter& painter = Painter();
    painter.setOpacity(inheritedOpacity());

    const QTransform toWindow = matrix()->toTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSizeF wanted =
        QSizeF(place.width() * toWindow.m11(), place.height() * toWindow.m22()) * ratio;
    const QSizeF excess = wanted - QSizeF(pixels);
    const bool copies = !toWindow.isRotating() && std::abs(excess.width()) < roundingSlack &&
                        std::abs(excess.height()) < roundingSlack;
    const QSize drawnPixels = wanted.toSize();
    const bool resamples =
        !copies && (toWindow.isRotating() || drawnPixels.isEmpty() ||
                    qsizetype(drawnPixels.width()) * drawnPixels.height() > largestResized);
    copied = !resamples;
    // A turned picture is resampled once for each turn and place, and copied from there.
    const bool turns = resamples && toWindow.isRotating();
    const bool drawsItself = resamples && !turns;
    const QImage& shown = turns ? Turned(toWindow * QTransform::fromScale(ratio, ratio))
                          : copies || resamples ? image
                                                : Resized(drawnPixels);
    const QPoint corner = turns ? turnedCorner : (toWindow.map(place.topLeft()) * ratio).toPoint();
    SetHint(painter, QPainter::Antialiasing, false);
    SetHint(painter, QPainter::SmoothPixmapTransform, drawsItself);

    // The window's first row that it leaves to another.
    const int leftFrom = std::isfinite(keptAbove) ? qRound(toWindow.map(QPointF(0, keptAbove)).y())
                                                  : std::numeric_limits<int>::max();
    // A copy blends only where the picture has a pixel that is not clear: blending a clear one
    // leaves the window as it is, so a part of the frame that reaches only into its clear rim, as
    // a change beside a text or a plate does, is not blended at all.
    const QRect inWindow = drawsItself ? QRect()
                                       : InkedInWindow(turns    ? turnedInked
                                                       : copies ? inked
                                                                : resizedInked,
                                                       corner, ratio);
    // The painter has its fast copy only for a clip that is one rectangle.
    const int band = std::max(1, qRound(resampledRows / ratio));
    // Asked for at the first part drawn: a picture under a change that reaches only into its clear
    // rim draws nothing, and then reads nothing of its picture.
    std::optional<Rows> rows;
    ++drawn.pictures;
    for (QRect part : *state->clipRegion()) {
        part.setBottom(std::min(part.bottom(), leftFrom - 1));
        if (!drawsItself) {
            part &= inWindow;
        }
        if (part.isEmpty()) {
            continue;
        }
        drawn.pixels += qsizetype(part.width()) * part.height();
        if (!drawsItself) {
            if (!rows) {
                rows = OwnRows(painter, shown);
            }
            CopyPart(painter, *rows, part, shown, corner, ratio);
            continue;
        }
        for (int top = part.top(); top <= part.bottom(); top += band) {
            painter.setTransform({});
            painter.setClipRect(part & QRect(part.left(), top, part.width(), band));
            painter.setTransform(toWindow);
            painter.drawImage(place, image);
        }
    }
}

} // namespace app

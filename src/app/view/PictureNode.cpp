#include "app/view/PictureNode.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

/// A picture's size was rounded to whole pixels when it was painted.
constexpr qreal roundingSlack = 0.6;
/// Qt hands a taller piece to other threads, and waking them costs more than the work.
constexpr int resampledRows = 90;
/// Enough for the sizes of the pulses in sight, for each pixel of the window: a pulse's sizes
/// grow with the window's pixels, and a window of four times as many that kept only as many bytes
/// would resample most of its pulses anew in every frame, as each size crowds out one that comes
/// back within the pulse.
constexpr qsizetype resizedBytesPerPixel = 8;
/// What a window of 540 x 960 pixels keeps, and the least that any window does.
constexpr qsizetype leastResizedBytes = 4 << 20;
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

/// Copies the picture, its corner at that pixel of the window, into one part of the frame.
void CopyPart(QPainter& painter, const QRect& part, const QImage& picture, QPoint corner,
              qreal ratio) {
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

PictureNode::Drawn PictureNode::SoFar() {
    return drawn;
}

void PictureNode::Show(const QImage& picture, const QRectF& where) {
    // The painter copies an opaque picture as it stands, where it blends one that may be clear.
    const bool opaque = IsOpaque(picture);
    image = opaque ? picture.convertToFormat(QImage::Format_RGB32) : picture;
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

const QImage& PictureNode::Resized(QSize pixels) {
    if (resized.size() == pixels) {
        return resized;
    }
    const qint64 key = image.cacheKey();
    const auto found = std::ranges::find_if(resampled, [&](const Resampled& each) {
        return each.picture == key && each.pixels == pixels;
    });
    if (found != resampled.end()) {
        found->used = ++uses;
        resized = found->image;
        resizedInked = found->inked;
        return resized;
    }
    resized = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resizedInked = Inked(resized);
    ++drawn.resized;
    const qreal ratio = window.effectiveDevicePixelRatio();
    const qsizetype budget =
        std::max(leastResizedBytes, resizedBytesPerPixel * qsizetype(window.width() * ratio) *
                                        qsizetype(window.height() * ratio));
    resampledBytes += resized.sizeInBytes();
    while (resampledBytes > budget && !resampled.empty()) {
        const auto oldest = std::ranges::min_element(resampled, {}, &Resampled::used);
        resampledBytes -= oldest->image.sizeInBytes();
        resampled.erase(oldest);
    }
    resampled.push_back({key, pixels, resized, resizedInked, ++uses});
    return resized;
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
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal ratio = painter.device()->devicePixelRatio();
    ++drawn.pictures;
    for (const QRect& part : parts) {
        drawn.pixels += qsizetype(part.width()) * part.height();
        CopyPart(painter, part, picture, corner, ratio);
    }
}

void PictureNode::render(const RenderState* state) {
    QPainter& painter = Painter();
    painter.setOpacity(inheritedOpacity());

    const QTransform toWindow = matrix()->toTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSizeF wanted =
        QSizeF(place.width() * toWindow.m11(), place.height() * toWindow.m22()) * ratio;
    const QSizeF excess = wanted - image.size();
    const bool copies = !toWindow.isRotating() && std::abs(excess.width()) < roundingSlack &&
                        std::abs(excess.height()) < roundingSlack;
    const QSize pixels = wanted.toSize();
    const bool resamples =
        !copies && (toWindow.isRotating() || pixels.isEmpty() ||
                    qsizetype(pixels.width()) * pixels.height() > largestResized);
    copied = !resamples;
    const QImage& shown = copies || resamples ? image : Resized(pixels);
    const QPoint corner = (toWindow.map(place.topLeft()) * ratio).toPoint();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, resamples);

    // The window's first row that it leaves to another.
    const int leftFrom = std::isfinite(keptAbove) ? qRound(toWindow.map(QPointF(0, keptAbove)).y())
                                                  : std::numeric_limits<int>::max();
    // A copy blends only where the picture has a pixel that is not clear: blending a clear one
    // leaves the window as it is, so a part of the frame that reaches only into its clear rim, as
    // a change beside a text or a plate does, is not blended at all.
    const QRect inWindow =
        resamples ? QRect() : InkedInWindow(copies ? inked : resizedInked, corner, ratio);
    // The painter has its fast copy only for a clip that is one rectangle.
    const int band = std::max(1, qRound(resampledRows / ratio));
    ++drawn.pictures;
    for (QRect part : *state->clipRegion()) {
        part.setBottom(std::min(part.bottom(), leftFrom - 1));
        if (!resamples) {
            part &= inWindow;
        }
        if (part.isEmpty()) {
            continue;
        }
        drawn.pixels += qsizetype(part.width()) * part.height();
        if (!resamples) {
            CopyPart(painter, part, shown, corner, ratio);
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

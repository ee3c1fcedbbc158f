#include "app/view/PictureNode.h"

#include <QPainter>
#include <QQuickWindow>

namespace app {
namespace {

/// A picture's size was rounded to whole pixels when it was painted.
constexpr qreal roundingSlack = 0.6;
/// Qt hands a taller piece to other threads, and waking them costs more than the work.
constexpr int resampledRows = 90;

} // namespace

void PictureNode::Show(const QImage& picture, const QRectF& where) {
    image = picture;
    place = where;
    markDirty(DirtyMaterial);
}

void PictureNode::render(const RenderState* state) {
    QPainter& painter = *static_cast<QPainter*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
    painter.setOpacity(inheritedOpacity());

    const QTransform toWindow = matrix()->toTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSizeF excess =
        QSizeF(place.width() * toWindow.m11(), place.height() * toWindow.m22()) * ratio -
        image.size();
    const bool copies = !toWindow.isRotating() && std::abs(excess.width()) < roundingSlack &&
                        std::abs(excess.height()) < roundingSlack;
    const QPoint corner = (toWindow.map(place.topLeft()) * ratio).toPoint();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !copies);

    // The painter has its fast copy only for a clip that is one rectangle.
    const int band = copies ? window.height() + 1 : std::max(1, qRound(resampledRows / ratio));
    for (const QRect& part : *state->clipRegion()) {
        for (int top = part.top(); top <= part.bottom(); top += band) {
            painter.setTransform({});
            painter.setClipRect(part & QRect(part.left(), top, part.width(), band));
            if (copies) {
                painter.scale(1 / ratio, 1 / ratio);
                painter.drawImage(corner, image);
            } else {
                painter.setTransform(toWindow);
                painter.drawImage(place, image);
            }
        }
    }
}

} // namespace app

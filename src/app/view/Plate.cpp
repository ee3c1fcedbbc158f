#include "app/view/Plate.h"

#include "app/view/PictureStore.h"

#include <QCache>
#include <QDataStream>
#include <QPainter>

#include <cmath>

namespace app {
namespace {

constexpr qsizetype cacheBytes = 4 << 20;

QColor Blend(const QColor& from, const QColor& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), from.alphaF());
}

void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

} // namespace

/// Where the picture of a plate lies in its item: its bounds with a clear rim, which gives smooth
/// edges when the item is turned, or those of the turned plate, reaching as many whole pixels past
/// its bounds on either side, so that it lands on whole pixels wherever the plate would.
QRectF Plate::Place() const {
    if (turn == 0) {
        return boundingRect().adjusted(-1, -1, 1, 1);
    }
    const QRectF turned = QTransform().rotate(turn).mapRect(boundingRect());
    const qreal density = Density();
    const auto reach = [density](qreal turnedLength, qreal length) {
        const int own = qRound(length * density);
        const int pixels = int(std::ceil((turnedLength + 2) * density));
        return (pixels + (pixels - own) % 2 - own) / 2 / density;
    };
    const qreal across = reach(turned.width(), width());
    const qreal down = reach(turned.height(), height());
    return boundingRect().adjusted(-across, -down, across, down);
}

Plate::Picture Plate::Paint() {
    const QRectF place = Place();
    // The rows of a list have the same plates, and share their pictures.
    static QCache<QList<qreal>, QImage> cache(cacheBytes);
    QList<qreal> look{width(),
                      height(),
                      Density(),
                      radius,
                      outline,
                      lip,
                      qreal(glossy),
                      qreal(color.rgba()),
                      qreal(outlineColor.rgba())};
    // A plate that is not turned keeps the look, and the pictures kept by the last start, it had.
    if (turn != 0) {
        look.append(turn);
    }
    if (const QImage* cached = cache.object(look)) {
        return {*cached, place};
    }
    // A start's first pictures hold some fifty plates, which take longer to paint than to read
    // from the pictures the last start kept. The look is all that a plate is painted from.
    QByteArray description;
    if (KeepingStartPictures()) {
        QDataStream out(&description, QIODevice::WriteOnly);
        out << QByteArray("plate") << look;
    }
    if (QImage kept = description.isEmpty() ? QImage()
                                            : PictureStore::Shared().FindPainted(
                                                  description, PixelsFor(place.size()));
        !kept.isNull()) {
        cache.insert(look, new QImage(kept), kept.sizeInBytes());
        return {kept, place};
    }
    QImage image = Canvas(place.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / place.width(), image.height() / place.height());
    painter.translate(-place.topLeft());
    if (turn != 0) {
        const QPointF middle = boundingRect().center();
        painter.translate(middle);
        painter.rotate(turn);
        painter.translate(-middle);
    }
    painter.setPen(Qt::NoPen);
    // Each layer replaces the one below, so that a translucent colour stays translucent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    const QRectF body = boundingRect().adjusted(outline, outline, -outline, -outline);
    const QRectF face = body.adjusted(0, std::max(0.0, -lip), 0, -std::max(0.0, lip));
    const qreal inner = radius - outline;
    if (outline > 0) {
        FillRounded(painter, boundingRect(), radius, outlineColor);
    }
    if (lip != 0) {
        FillRounded(painter, body, inner, Blend(color, QColor(0x4a, 0x20, 0x48), 0.3f));
    }
    if (glossy) {
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        shade.setStops({{0, Blend(color, Qt::white, 0.28f)}, {0.65, color}});
        FillRounded(painter, face, inner, shade);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const qreal inset = std::min(inner * 0.7, face.height() / 3) + 1;
        const qreal thickness = std::min(4.0, face.height() / 5);
        FillRounded(painter,
                    {face.left() + inset, face.top() + 2, face.width() - 2 * inset, thickness},
                    thickness, QColor(255, 255, 255, 105));
    } else {
        FillRounded(painter, face, inner, color);
    }
    painter.end();
    if (!description.isEmpty()) {
        PictureStore::Shared().KeepPainted(description, image);
    }
    cache.insert(look, new QImage(image), image.sizeInBytes());
    return {image, place};
}

} // namespace app

/*
 * Paints a named drawing centred in the item, at the largest size that keeps its proportions, and
 * washes the tint over it.
 */
#include "app/view/Sprite.h"

#include "app/view/Sprites.h"

#include <QPainter>

namespace app {

Sprite::Sprite(QQuickItem* parent) : PaintedItem(parent) {
    setImplicitSize(48, 48);
}

Sprite::Picture Sprite::Paint() {
    const QSizeF natural = SpriteSize(name);
    if (natural.isEmpty()) {
        return {};
    }
    QRectF place({}, natural.scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    QImage image = RenderSprite(name, PixelsFor(place.size()));
    if (tint.alpha() > 0) {
        QPainter painter(&image);
        // Keeps the picture's own alpha, so the tint shows only where something is drawn.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), tint);
    }
    return {image, place};
}

} // namespace app

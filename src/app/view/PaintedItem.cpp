#include "app/view/PaintedItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace app {
namespace {

qreal density = 1;
QSet<PaintedItem*> everyItem;

} // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : NodeBase(parent) {
    setFlag(ItemHasContents);
    everyItem.insert(this);
    connect(this, &PaintedItem::changed, this, &PaintedItem::Invalidate);
    polish();
}

PaintedItem::~PaintedItem() {
    everyItem.remove(this);
}

void PaintedItem::SetDensity(qreal pixelsPerUnit) {
    if (std::exchange(density, pixelsPerUnit) != pixelsPerUnit) {
        for (PaintedItem* item : std::as_const(everyItem)) {
            item->Invalidate();
        }
    }
}

qreal PaintedItem::Density() {
    return density;
}

QSize PaintedItem::PixelsFor(QSizeF size) {
    return (size * density).toSize().expandedTo({1, 1});
}

QImage PaintedItem::Canvas(QSizeF size) {
    QImage image(PixelsFor(size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void PaintedItem::Invalidate() {
    stale = true;
    if (isVisible()) {
        polish();
    }
}

void PaintedItem::geometryChange(const QRectF& fresh, const QRectF& old) {
    NodeBase::geometryChange(fresh, old);
    if (fresh.size() != old.size()) {
        Invalidate();
    }
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeBase::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && stale) {
        polish();
    }
}

void PaintedItem::updatePolish() {
    if (stale && isVisible()) {
        stale = uploaded = false;
        picture = width() > 0 && height() > 0 ? Paint() : Picture{};
        update();
    }
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old && uploaded) {
        return old;
    }
    delete old;
    uploaded = true;
    if (picture.image.isNull()) {
        return nullptr;
    }
    QSGImageNode* drawn = window()->createImageNode();
    drawn->setTexture(window()->createTextureFromImage(picture.image));
    drawn->setOwnsTexture(true);
    drawn->setFiltering(QSGTexture::Linear);
    drawn->setSourceRect(picture.image.rect());
    drawn->setRect(picture.place);
    return drawn;
}

} // namespace app

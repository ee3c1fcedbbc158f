#include "app/view/PaintedItem.h"

#include "app/view/PictureNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QTransform>

namespace app {
namespace {

qreal density = 1;
QSet<PaintedItem*> everyItem;
/// The visible items whose picture is out of date.
QSet<PaintedItem*> waiting;
/// How far a picture may reach beyond its item.
constexpr qreal overhang = 16;

/// Where items lie in the window, worked out for one frame. The items that wait out of sight are
/// mostly rows of one list, so each parent's place is found once, not once for every item below it.
class Sight {
public:
    QRectF Of(QQuickItem& item) { return ToWindow(item).mapRect(item.boundingRect()); }

private:
    const QTransform& ToWindow(QQuickItem& item) {
        if (const auto found = known.constFind(&item); found != known.cend()) {
            return *found;
        }
        QQuickItem* parent = item.parentItem();
        auto transforms = item.transform();
        if (!parent || transforms.count(&transforms) > 0) {
            return known.insert(&item, item.itemTransform(nullptr, nullptr)).value();
        }
        // As the item itself moves, turns and scales about its origin.
        QTransform toWindow = ToWindow(*parent);
        toWindow.translate(item.x(), item.y());
        if (item.scale() != 1 || item.rotation() != 0) {
            const QPointF origin = item.transformOriginPoint();
            toWindow.translate(origin.x(), origin.y());
            toWindow.scale(item.scale(), item.scale());
            toWindow.rotate(item.rotation());
            toWindow.translate(-origin.x(), -origin.y());
        }
        return known.insert(&item, toWindow).value();
    }

    QHash<const QQuickItem*, QTransform> known;
};

} // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : NodeBase(parent) {
    setFlag(ItemHasContents);
    everyItem.insert(this);
    connect(this, &PaintedItem::changed, this, &PaintedItem::Invalidate);
    waiting.insert(this);
}

PaintedItem::~PaintedItem() {
    everyItem.remove(this);
    waiting.remove(this);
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
    if (isVisible() && !waiting.contains(this)) {
        waiting.insert(this);
        update();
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
        Invalidate();
    }
}

void PaintedItem::PaintInSight(const QQuickWindow& window) {
    const qreal reach = overhang * density;
    const QRectF inSight = QRectF({}, window.size()).adjusted(-reach, -reach, reach, reach);
    Sight sight;
    waiting.removeIf([&](PaintedItem* item) {
        if (!item->isVisible()) {
            return true;
        }
        if (item->window() != &window ||
            !inSight.intersects(sight.Of(*item).adjusted(0, 0, 1, 1))) {
            return false;
        }
        item->stale = item->uploaded = false;
        item->picture = item->width() > 0 && item->height() > 0 ? item->Paint() : Picture{};
        item->update();
        emit item->painted();
        return true;
    });
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old && uploaded) {
        return old;
    }
    uploaded = true;
    if (picture.image.isNull()) {
        delete old;
        return nullptr;
    }
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* copied = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
        copied->Show(picture.image, picture.place);
        return copied;
    }
    delete old;
    QSGImageNode* drawn = window()->createImageNode();
    drawn->setTexture(window()->createTextureFromImage(picture.image));
    drawn->setOwnsTexture(true);
    drawn->setFiltering(QSGTexture::Linear);
    drawn->setSourceRect(picture.image.rect());
    drawn->setRect(picture.place);
    return drawn;
}

} // namespace app

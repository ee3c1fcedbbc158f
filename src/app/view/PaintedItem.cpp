/*
 * Paints items into images ahead of a frame and hands those images to the scene graph. A change
 * marks an item stale and puts it in a shared waiting set; PaintInSight paints the waiting items
 * in or near the window, and updatePaintNode builds or keeps a node from the stored picture. Drift
 * moves an item through a transform without new painting, and is settled after painting because it
 * depends on the picture's place. The sets hold plain pointers, so an item must leave them when it
 * is destroyed.
 */
#include "app/view/PaintedItem.h"

#include "app/view/PictureNode.h"
#include "app/view/ScaleSteps.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace app {

/// The part of a drift that is shown.
class DriftTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    QPointF Offset() const { return offset; }
    void Set(QPointF value) {
        offset = value;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(offset.x(), offset.y()); }

private:
    QPointF offset;
};

namespace {

qreal density = 1;
bool keepingStart = false;
QSet<PaintedItem*> everyItem;
/// The visible items whose picture is out of date.
QSet<PaintedItem*> waiting;
/// How far a picture may reach beyond its item.
constexpr qreal overhang = 16;
/// The items whose drift was set.
QSet<PaintedItem*> drifting;

bool IsSoftware(const QQuickWindow* window) {
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

/// Where items lie in the window, worked out for one frame. The items that wait out of sight are
/// mostly rows of one list, so each parent's place is found once, not once for every item below it.
class Sight {
public:
    QRectF Of(QQuickItem& item) { return ToWindow(item).mapRect(item.boundingRect()); }

private:
    // The reference points into `known` and holds only until the next insert, so the recursion
    // below copies the parent's transform before it adds its own.
    const QTransform& ToWindow(QQuickItem& item) {
        if (const auto found = known.constFind(&item); found != known.cend()) {
            return *found;
        }
        QQuickItem* parent = item.parentItem();
        auto transforms = item.transform();
        // The steps below cover position, scale and rotation only, so an item with a transform
        // list, such as one that has drifted, is left to Qt's full calculation.
        if (!parent || transforms.count(&transforms) > 0) {
            return known.insert(&item, item.itemTransform(nullptr, nullptr)).value();
        }
        // As the item itself moves, turns and scales about its origin.
        QTransform toWindow = ToWindow(*parent);
        toWindow.translate(item.x(), item.y());
        // The last call acts on a point first. An item 20 wide at x 10, scaled by 2 about its
        // middle, has its left edge go 0, -10, -20, -10, 0 and its right edge end at 40.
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
    // `stale` starts true, so an item that PaintInSight drops from here while hidden is put back
    // by itemChange once it shows.
    waiting.insert(this);
}

PaintedItem::~PaintedItem() {
    everyItem.remove(this);
    waiting.remove(this);
    drifting.remove(this);
}

void PaintedItem::SetDrift(QPointF wanted) {
    if (wanted == drift) {
        return;
    }
    drift = wanted;
    drifting.insert(this);
    emit driftChanged();
    // And again just before a frame is drawn, when all that moves it has moved.
    Settle();
}

QPointF PaintedItem::DriftShown() const {
    return shift ? shift->Offset() : QPointF();
}

void PaintedItem::Settle() {
    const QPointF shown = DriftShown();
    if (shown == drift) {
        return;
    }
    QPointF settled = drift;
    const QTransform toParent =
        parentItem() ? parentItem()->itemTransform(nullptr, nullptr) : QTransform();
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // Only a picture copied pixel for pixel lands on whole pixels; one that is turned or
    // resampled is drawn where it stands.
    const bool copied = IsSoftware(window()) && !picture.image.isNull() &&
                        toParent.type() <= QTransform::TxScale &&
                        toWindow.type() <= QTransform::TxScale &&
                        PictureNode::Copies(toWindow, ratio, picture.place, picture.image.size());
    if (copied) {
        // `now` already includes the drift shown, so only the difference is added. At ratio 1 and
        // no scaling, with the corner at 10.2 and nothing shown, a drift of 0.2 gives 10.4, still
        // pixel 10, and nothing moves. A drift of 0.4 gives 10.6, pixel 11, so 0.8 is shown to
        // land exactly on it.
        const QPointF now = toWindow.map(picture.place.topLeft());
        const QPointF moved = drift - shown;
        const QPointF there = now + QPointF(toParent.m11() * moved.x(), toParent.m22() * moved.y());
        const QPoint pixel = (there * ratio).toPoint();
        if (pixel == (now * ratio).toPoint()) {
            return;
        }
        const QPointF onPixel = QPointF(pixel) / ratio - now;
        settled = shown + QPointF(onPixel.x() / toParent.m11(), onPixel.y() / toParent.m22());
    }
    // Made at the first movement, so an item that never drifts keeps an empty transform list and
    // the quick path in Sight.
    if (!shift) {
        shift = new DriftTransform(this);
        shift->appendToItem(this);
    }
    shift->Set(settled);
}

void PaintedItem::SetDensity(qreal pixelsPerUnit) {
    if (std::exchange(density, pixelsPerUnit) != pixelsPerUnit) {
        for (PaintedItem* item : std::as_const(everyItem)) {
            item->Invalidate();
        }
    }
}

void PaintedItem::KeepStartPictures(bool keep) {
    keepingStart = keep;
    PictureNode::KeepResampledFromStart(keep);
}

bool PaintedItem::KeepingStartPictures() {
    return keepingStart;
}

qreal PaintedItem::Density() {
    return density;
}

QSize PaintedItem::PixelsFor(QSizeF size) {
    // Rounds to whole pixels but never to none, as a null image cannot be painted on: 10.3 x 0.2
    // units at a density of 1.5 give 15 x 1.
    return (size * density).toSize().expandedTo({1, 1});
}

QImage PaintedItem::Canvas(QSizeF size) {
    QImage image(PixelsFor(size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void PaintedItem::Invalidate() {
    stale = true;
    // A hidden item is just marked stale. One that waits already has asked for its update, so
    // several changes before a frame lead to one painting.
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
    // Paint() and the slots of `painted` must not add to or take from `waiting`, since the set is
    // being walked here.
    waiting.removeIf([&](PaintedItem* item) {
        if (!item->isVisible()) {
            return true;
        }
        // The extra unit gives an item of no size an area to intersect with; without it such an
        // item would wait for ever instead of getting its empty picture.
        if (item->window() != &window ||
            !inSight.intersects(sight.Of(*item).adjusted(0, 0, 1, 1))) {
            return false;
        }
        item->stale = item->uploaded = false;
        item->picture = item->width() > 0 && item->height() > 0 ? item->Paint() : Picture{};
        // The update that Invalidate asked for may have been spent on an earlier frame, while the
        // item was still out of sight.
        item->update();
        emit item->painted();
        return true;
    });
    for (PaintedItem* item : std::as_const(drifting)) {
        if (item->window() == &window && item->isVisible()) {
            item->Settle();
        }
    }
    ScaleSteps::SettleIn(window);
}

void PaintedItem::SetDrawnBy(const QObject* by, bool drawn) {
    // A release counts only from the current taker: if A took the picture and then B did, A's
    // release leaves B in place.
    const QObject* fresh = drawn ? by : drawnBy == by ? nullptr : drawnBy.data();
    if (fresh == drawnBy) {
        return;
    }
    drawnBy = fresh;
    // The node is deleted while another item draws the picture, so handing it back must build one
    // again, from the stored picture and without painting.
    uploaded = false;
    update();
}

void PaintedItem::HandOver(const QObject* by, std::vector<QPointer<PaintedItem>>& taken,
                           const std::vector<PaintedItem*>& drawn) {
    // Releases come first, while `taken` still holds the old list; a picture in both lists keeps
    // its taker and is not updated.
    for (const QPointer<PaintedItem>& each : std::as_const(taken)) {
        if (each && std::ranges::find(drawn, each.data()) == drawn.end()) {
            each->SetDrawnBy(by, false);
        }
    }
    taken.assign(drawn.begin(), drawn.end());
    for (PaintedItem* each : drawn) {
        each->SetDrawnBy(by, true);
    }
}

void PaintedItem::SetKeptAboveBy(const QObject* by, qreal bottom) {
    const bool hands = !std::isfinite(bottom);
    if (hands && keptBy != by) {
        return;
    }
    const qreal fresh = hands ? std::numeric_limits<qreal>::infinity() : bottom;
    // A new taker with the same `bottom` goes on, since it must be recorded as the one that may
    // hand the part back.
    if (fresh == keptAbove && (hands || keptBy == by)) {
        return;
    }
    keptBy = hands ? nullptr : by;
    keptAbove = fresh;
    // `uploaded` stays true, so the node keeps its image and learns just the new limit.
    keptStale = true;
    update();
}

void PaintedItem::SetReach(qreal units) {
    if (units != reach) {
        reach = units;
        update();
    }
}

void PaintedItem::SetKeptTurns(int count) {
    if (count != keptTurns) {
        keptTurns = count;
        update();
    }
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (drawnBy) {
        delete old;
        return nullptr;
    }
    // A taker that is gone hands back what it kept.
    const qreal kept = keptBy ? keptAbove : std::numeric_limits<qreal>::infinity();
    // An item with an unchanged picture but no node falls through and gets one from `picture`.
    if (old && uploaded) {
        if (IsSoftware(window())) {
            // The cast holds because nodes made for a software window are PictureNodes; other
            // windows get a QSGImageNode, which takes none of these settings.
            auto* copied = static_cast<PictureNode*>(old);
            if (std::exchange(keptStale, false)) {
                copied->KeepAbove(kept);
            }
            copied->HoldWithin(transformOriginPoint(), reach);
            copied->KeepTurns(keptTurns);
        }
        return old;
    }
    keptStale = false;
    uploaded = true;
    if (picture.image.isNull()) {
        delete old;
        return nullptr;
    }
    if (IsSoftware(window())) {
        auto* copied = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
        copied->Show(picture.image, picture.place);
        // Must follow Show, which may add a core node: KeepAbove passes the limit on to that
        // child, and a core made later would miss it.
        copied->KeepAbove(kept);
        copied->HoldWithin(transformOriginPoint(), reach);
        copied->KeepTurns(keptTurns);
        return copied;
    }
    delete old;
    QSGImageNode* drawn = window()->createImageNode();
    drawn->setTexture(window()->createTextureFromImage(picture.image));
    // The texture is then deleted along with the node, which is replaced at each new picture.
    drawn->setOwnsTexture(true);
    drawn->setFiltering(QSGTexture::Linear);
    // The source is in image pixels and the target in item units: at a density of 2, a 200 x 100
    // image fills 100 x 50 units.
    drawn->setSourceRect(picture.image.rect());
    drawn->setRect(picture.place);
    return drawn;
}

} // namespace app

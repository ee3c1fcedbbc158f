#include "app/view/Still.h"

#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"
#include "app/view/Stream.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

/// The pictures of a `Still`, each copied as its own node would copy it.
class StillNode : public PictureNode {
public:
    using PictureNode::PictureNode;

    void Set(const std::vector<Still::Layer>& fresh) {
        if (fresh == layers) {
            return;
        }
        layers = fresh;
        bounds = {};
        for (const Still::Layer& each : layers) {
            bounds |= Claimed(each);
        }
        markDirty(DirtyMaterial);
    }

    /// Where a picture has a pixel that is not clear, in the item's units, as its own node claims
    /// it: with room for the move to the nearest pixel.
    static QRectF Claimed(const Still::Layer& layer) {
        const qreal across = layer.place.width() / layer.image.width();
        const qreal down = layer.place.height() / layer.image.height();
        return QRectF(layer.place.x() + layer.inked.x() * across,
                      layer.place.y() + layer.inked.y() * down, layer.inked.width() * across,
                      layer.inked.height() * down)
            .adjusted(-1, -1, 1, 1);
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override {
        QPainter& painter = Painter();
        painter.setOpacity(inheritedOpacity());
        const QTransform toWindow = matrix()->toTransform();
        const qreal ratio = painter.device()->devicePixelRatio();
        for (const Still::Layer& each : layers) {
            const QPoint corner = (toWindow.map(each.place.topLeft()) * ratio).toPoint();
            Copy(painter,
                 state->clipRegion()->intersected(InkedInWindow(each.inked, corner, ratio)),
                 each.image, corner);
        }
    }

private:
    std::vector<Still::Layer> layers;
    QRectF bounds;
};

namespace {

/// The opacity that an item is drawn with.
qreal OpacityOf(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        opacity *= each->opacity();
    }
    return opacity;
}

/// Whether an item is drawn where it stands, as its parent's units place it: not faded, turned,
/// scaled or moved by a transform of its own.
bool Plain(QQuickItem& item) {
    auto transforms = item.transform();
    return item.opacity() >= 1 && item.scale() == 1 && item.rotation() == 0 &&
           transforms.count(&transforms) == 0;
}

bool IsSoftware(const QQuickWindow* window) {
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

Still::Still(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

Still::~Still() {
    Take({});
}

void Still::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        stale = true;
    }
    if (change != ItemSceneChange) {
        return;
    }
    disconnect(frames);
    for (const QMetaObject::Connection& each : std::as_const(above)) {
        disconnect(each);
    }
    above.clear();
    stale = true;
    if (!data.window) {
        return;
    }
    // What it draws is looked at again only once something that may change it has changed:
    // its parts tell it, and so do the items above it that could scale or turn it.
    for (QQuickItem* up = parentItem(); up; up = up->parentItem()) {
        above.push_back(connect(up, &QQuickItem::scaleChanged, this, &Still::Restudy));
        above.push_back(connect(up, &QQuickItem::rotationChanged, this, &Still::Restudy));
        above.push_back(connect(up, &QQuickItem::parentChanged, this, &Still::Restudy));
    }
    // Once the frame's animations have moved everything and its pictures are painted,
    // before anything is drawn.
    frames = connect(data.window, &QQuickWindow::afterAnimating, this, [this] {
        if (++frame < nextLook && !stale) {
            return;
        }
        stale = false;
        std::vector<PaintedItem*> drawn;
        std::vector<Layer> fresh = Prepare(drawn);
        Take(drawn);
        if (fresh != layers) {
            layers = std::move(fresh);
            Group();
            update();
        }
    });
}

void Still::Group() {
    // Each run takes the pictures that follow while each reaches into what the run claims; the
    // runs are drawn in their order, so the window's order of drawing is kept whatever they are.
    runs.clear();
    QRectF claimed;
    for (const Layer& each : layers) {
        const QRectF its = StillNode::Claimed(each);
        if (runs.empty() || !claimed.intersects(its)) {
            runs.emplace_back();
            claimed = {};
        }
        runs.back().push_back(each);
        claimed |= its;
    }
}

void Still::Restudy() {
    stale = true;
}

void Still::Watch(QQuickItem& item) {
    PaintedItem::Watch(item, this, &Still::Restudy, watched);
}

void Still::Take(const std::vector<PaintedItem*>& drawn) {
    PaintedItem::HandOver(this, taken, drawn);
}

std::vector<Still::Layer> Still::Prepare(std::vector<PaintedItem*>& drawn) {
    std::vector<Layer> fresh;
    nextLook = std::numeric_limits<qint64>::max();
    std::erase_if(watched, [](const QPointer<QQuickItem>& each) { return each.isNull(); });
    if (!isVisible() || !IsSoftware(window())) {
        seen.clear();
        return fresh;
    }
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    bool open = true;
    std::vector<Seen> now;
    // Each picture below it in the order the window draws them, where each lies in this item's
    // units, and whether it could be drawn here as it stands, were all below it drawn here too.
    // Once one cannot be drawn here, the rest are only looked at, to know how long each has stood.
    // The window draws an item's children that lie below zero first, then its own picture, then
    // the rest, each by their z and, where those are equal, in the order they were made.
    const auto visit = [&](auto& self, QQuickItem& item, QPointF at, bool plain) -> void {
        QList<QQuickItem*> children = item.childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        const auto enter = [&](QQuickItem* child) {
            Watch(*child);
            if (child->isVisible()) {
                // A clip cuts what is drawn, and another order of drawing is not followed here.
                self(self, *child, at + child->position(),
                     plain && child->z() == 0 && !child->clip() && Plain(*child));
            }
        };
        const auto above =
            std::ranges::find_if(children, [](QQuickItem* each) { return each->z() >= 0; });
        std::for_each(children.begin(), above, enter);
        if (&item != this) {
            auto* picture = qobject_cast<PaintedItem*>(&item);
            if (!picture) {
                if (item.flags() & ItemHasContents) {
                    open = false;
                }
            } else if (const PaintedItem::Picture& painted = picture->Painted();
                       !painted.image.isNull()) {
                // Not one that draws more than its picture, nor one that another draws.
                const bool drawable =
                    plain && !qobject_cast<Stream*>(picture) &&
                    (!picture->DrawnBy() || picture->DrawnBy() == this) &&
                    !std::isfinite(picture->KeptAbove()) &&
                    PictureNode::Copies(QTransform::fromTranslate(at.x(), at.y()) * toWindow, ratio,
                                        painted.place, painted.image.size());
                const QRectF place = painted.place.translated(at);
                Seen fact{picture, painted.image.cacheKey(), place, drawable, frame, firstHold,
                          false};
                if (const auto known = std::ranges::find(seen, picture, &Seen::item);
                    known != seen.end()) {
                    if (known->picture == fact.picture && known->place == place &&
                        known->drawable == drawable) {
                        fact = *known;
                    } else {
                        fact.hold =
                            known->taken ? std::min(2 * known->hold, longestHold) : known->hold;
                    }
                }
                if (drawable && frame - fact.since < fact.hold) {
                    nextLook = std::min(nextLook, fact.since + fact.hold);
                }
                open = open && drawable && frame - fact.since >= fact.hold;
                fact.taken = open;
                if (open) {
                    const auto ink =
                        std::ranges::find(inks, fact.picture, &std::pair<qint64, QRect>::first);
                    const QRect inked =
                        ink != inks.end() ? ink->second : PictureNode::Inked(painted.image);
                    if (ink == inks.end()) {
                        if (inks.size() >= 32) {
                            inks.erase(inks.begin());
                        }
                        inks.emplace_back(fact.picture, inked);
                    }
                    fresh.push_back({painted.image, place, inked});
                    drawn.push_back(picture);
                }
                now.push_back(fact);
            } else if (qobject_cast<Stream*>(picture)) {
                // Its node may draw without a picture of its own.
                open = false;
            }
        }
        std::for_each(above, children.end(), enter);
    };
    visit(visit, *this, {}, OpacityOf(*this) >= 1 && !toWindow.isRotating());
    seen = std::move(now);
    return fresh;
}

QSGNode* Still::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (runs.empty()) {
        delete old;
        return nullptr;
    }
    // A node that only holds one node for each run, in their order. When the runs are more or
    // fewer, it is made anew: the renderer places a node added to one that it knows already by
    // what it last saw above that one, which need not be where the item stands now.
    QSGNode* holder = old;
    if (!holder || holder->childCount() != int(runs.size())) {
        delete holder;
        holder = new QSGNode;
        for (std::size_t count = 0; count < runs.size(); ++count) {
            holder->appendChildNode(new StillNode(*window()));
        }
    }
    QSGNode* each = holder->firstChild();
    for (const std::vector<Layer>& run : runs) {
        static_cast<StillNode*>(each)->Set(run);
        each = each->nextSibling();
    }
    return holder;
}

} // namespace app

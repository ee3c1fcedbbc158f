#include "app/view/Stream.h"

#include "app/view/PictureNode.h"
#include "app/view/Sprites.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <limits>
#include <optional>

namespace app {

/// Draws nothing, but has the renderer draw again what lies within its rect whenever it is marked
/// dirty: the part of a covering stream whose pixels changed.
class ChangedPart : public QSGRenderNode {
public:
    /// That part, in the units of the node it belongs to.
    void Mark(const QRectF& part) {
        changed = part;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState*) override {}
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return changed; }

private:
    QRectF changed;
};

namespace {

/// Where the window differs once `fresh` is drawn in place of `was`, in its units, when all that
/// differs between them is how far each fill is cut: only there does a fill's picture show in one
/// and not the other.
std::optional<QRect> CutMoved(const Stream::Plan& was, const Stream::Plan& fresh) {
    if (!was.covers || !fresh.covers || was.composite.cacheKey() != fresh.composite.cacheKey() ||
        was.pixels != fresh.pixels || was.above != fresh.above || was.across != fresh.across ||
        was.cut.size() > 1 || fresh.cut.size() > 1) {
        return std::nullopt;
    }
    // A fill cut to nothing has no layer.
    if (!was.cut.empty() && !fresh.cut.empty() &&
        (was.cut[0].image.cacheKey() != fresh.cut[0].image.cacheKey() ||
         was.cut[0].corner != fresh.cut[0].corner)) {
        return std::nullopt;
    }
    const QRegion before = was.cut.empty() ? QRegion() : was.cut[0].cut;
    const QRegion after = fresh.cut.empty() ? QRegion() : fresh.cut[0].cut;
    return before.xored(after).boundingRect();
}

} // namespace

/// The stream's picture, drawn over a copy of what lies under it while it covers.
class StreamNode : public PictureNode {
public:
    using PictureNode::PictureNode;

    /// Covers `area`, the item's own rect, as the plan says; `toWindow` places the item in the
    /// window. While only a fill's cut moves, as a bar's middle does in every frame as the fill
    /// grows, only the columns that it moved across are drawn again, not the whole bar.
    void Cover(const Stream::Plan& fresh, QRectF area, const QTransform& toWindow) {
        if (fresh == plan && area == item) {
            return;
        }
        const std::optional<QRect> moved =
            area == item && Covering() ? CutMoved(plan, fresh) : std::nullopt;
        plan = fresh;
        item = area;
        if (!moved) {
            markDirty(DirtyMaterial);
            return;
        }
        if (moved->isEmpty()) {
            return;
        }
        if (!changed) {
            changed = new ChangedPart;
            appendChildNode(changed);
        }
        // A unit of the window wider on each side, for the rounding of the way back.
        changed->Mark(toWindow.inverted().mapRect(QRectF(moved->adjusted(-1, -1, 1, 1))) & item);
    }

    /// The picture of the stream itself, as the item painted it last; 0 for none.
    qint64 shown = 0;

    RenderingFlags flags() const override {
        return Covering() ? BoundedRectRendering | OpaqueRendering : PictureNode::flags();
    }
    QRectF rect() const override { return plan.covers ? item : PictureNode::rect(); }

    void render(const RenderState* state) override {
        // The stream slides over a copy that stands still, most of whose rows are of one colour.
        const bool drawnOver = Covering() && plan.cut.empty() && shown != 0 &&
                               RenderOverStill(state, plan.composite, plan.pixels.topLeft(), over);
        if (Covering() && !drawnOver) {
            QPainter& painter = Painter();
            painter.setOpacity(1);
            Copy(painter, *state->clipRegion(), plan.composite, plan.pixels.topLeft());
            for (const Stream::Layer& each : plan.cut) {
                Copy(painter, state->clipRegion()->intersected(each.cut), each.image, each.corner);
            }
        }
        if (shown != 0 && !drawnOver) {
            PictureNode::render(state);
        }
        if (Covering()) {
            QPainter& painter = Painter();
            painter.setOpacity(1);
            for (const Stream::Layer& each : plan.above) {
                Copy(painter, state->clipRegion()->intersected(each.cut), each.image, each.corner);
            }
            for (const Stream::Layer& each : plan.across) {
                Copy(painter, state->clipRegion()->intersected(each.cut), each.image, each.corner);
            }
        }
    }

private:
    bool Covering() const { return plan.covers && inheritedOpacity() >= 1; }

    Stream::Plan plan;
    QRectF item;
    ChangedPart* changed = nullptr;
    OverStill over;
};

namespace {

/// True when every pixel of the picture that lies outside `kept`, in the picture's pixels, is
/// clear: a clip to `kept` then changes nothing.
bool ClearOutside(const QImage& picture, QRect kept) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const auto clear = [](const QRgb* from, const QRgb* to) {
        return std::all_of(from, to, [](QRgb each) { return qAlpha(each) == 0; });
    };
    // Only the pixels outside `kept` are looked at: whole rows above and below it, and the ends
    // of the rows beside it.
    const int width = picture.width();
    const QRect inside = kept & picture.rect();
    for (int row = 0; row < picture.height(); ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        if (inside.isEmpty() || row < inside.top() || row > inside.bottom()) {
            if (!clear(pixel, pixel + width)) {
                return false;
            }
        } else if (!clear(pixel, pixel + inside.left()) ||
                   !clear(pixel + inside.right() + 1, pixel + width)) {
            return false;
        }
    }
    return true;
}

/// The same, remembered for the last pictures and clips checked.
bool ClearOutside(const QImage& picture, QRect kept, std::vector<Stream::ClipCheck>& checked) {
    const auto known = std::ranges::find_if(checked, [&](const Stream::ClipCheck& each) {
        return each.picture == picture.cacheKey() && each.kept == kept;
    });
    if (known != checked.end()) {
        return known->clear;
    }
    if (checked.size() >= 8) {
        checked.erase(checked.begin());
    }
    return checked.emplace_back(picture.cacheKey(), kept, ClearOutside(picture, kept)).clear;
}

/// Where a picture has a pixel that is not clear, remembered for the last pictures asked about.
QRect InkOf(const QImage& picture, std::vector<std::pair<qint64, QRect>>& known) {
    const auto found =
        std::ranges::find(known, picture.cacheKey(), &std::pair<qint64, QRect>::first);
    if (found != known.end()) {
        return found->second;
    }
    if (known.size() >= 8) {
        known.erase(known.begin());
    }
    return known.emplace_back(picture.cacheKey(), PictureNode::Inked(picture)).second;
}

/// The layers as the window would show them at those pixels, or null if any pixel shows through.
QImage Compose(const std::vector<Stream::Layer>& layers, QRect pixels) {
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const Stream::Layer& each : layers) {
        painter.drawImage(each.corner - pixels.topLeft(), each.image);
    }
    painter.end();
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        if (!std::all_of(pixel, pixel + image.width(),
                         [](QRgb each) { return qAlpha(each) == 255; })) {
            return {};
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

/// Where an item lies in the parent of `beside`, while nothing between them fades, turns, scales or
/// moves it but its place; null otherwise, or if it lies elsewhere.
std::optional<QPointF> WithinParent(const QQuickItem& item, const QQuickItem& beside) {
    constexpr int deepest = 4;
    QPointF at;
    const QQuickItem* each = &item;
    for (int depth = 0; each && each != beside.parentItem(); ++depth, each = each->parentItem()) {
        auto transforms = const_cast<QQuickItem*>(each)->transform();
        if (depth == deepest || each->opacity() < 1 || each->scale() != 1 ||
            each->rotation() != 0 || transforms.count(&transforms) > 0) {
            return std::nullopt;
        }
        at += each->position();
    }
    return each ? std::optional(at) : std::nullopt;
}

/// The opacity that an item is drawn with.
qreal OpacityOf(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        opacity *= each->opacity();
    }
    return opacity;
}

} // namespace

Stream::Stream(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &Stream::moved, this, &QQuickItem::update);
}

Stream::~Stream() {
    Take({});
    Keep({});
}

template <std::vector<QPointer<PaintedItem>> Stream::*Items, void (*Forget)(Stream&)>
QQmlListProperty<QQuickItem> Stream::ListOf() {
    using List = QQmlListProperty<QQuickItem>;
    return {
        this,
        nullptr,
        [](List* list, QQuickItem* item) {
            Stream* stream = static_cast<Stream*>(list->object);
            (stream->*Items).emplace_back(qobject_cast<PaintedItem*>(item));
            stream->Restudy();
            stream->update();
        },
        [](List* list) {
            return static_cast<qsizetype>((static_cast<Stream*>(list->object)->*Items).size());
        },
        [](List* list, qsizetype at) -> QQuickItem* {
            return (static_cast<Stream*>(list->object)->*Items)[static_cast<size_t>(at)].data();
        },
        [](List* list) {
            Stream* stream = static_cast<Stream*>(list->object);
            Forget(*stream);
            (stream->*Items).clear();
            stream->Restudy();
            stream->update();
        },
    };
}

QQmlListProperty<QQuickItem> Stream::Over() {
    return ListOf<&Stream::above, &Stream::TakeNone>();
}

QQmlListProperty<QQuickItem> Stream::Across() {
    return ListOf<&Stream::reaching, &Stream::KeepNone>();
}

void Stream::Keep(const std::vector<Kept>& kept) {
    for (const QPointer<PaintedItem>& each : std::as_const(keeping)) {
        if (each && std::ranges::find(kept, each.data(), &Kept::item) == kept.end()) {
            each->SetKeptAboveBy(this, std::numeric_limits<qreal>::infinity());
        }
    }
    keeping.clear();
    for (const Kept& each : kept) {
        keeping.emplace_back(each.item);
        each.item->SetKeptAboveBy(this, each.from);
    }
}

void Stream::Take(const std::vector<PaintedItem*>& drawn) {
    HandOver(this, taken, drawn);
}

void Stream::SetUnder(int layer, PaintedItem* item) {
    disconnect(watching[layer]);
    under[layer] = item;
    if (item) {
        // A picture under it that is painted anew is copied anew.
        watching[layer] = connect(item, &PaintedItem::painted, this, &QQuickItem::update);
    }
    Restudy();
    update();
    emit underChanged();
}

void Stream::itemChange(ItemChange change, const ItemChangeData& data) {
    PaintedItem::itemChange(change, data);
    if (change != ItemSceneChange) {
        return;
    }
    disconnect(frames);
    Reparent();
    if (data.window) {
        // Worked out once the frame's animations have moved everything and its pictures are
        // painted, before anything is drawn, so that a bar that holds its fill still while this
        // covers knows it in time. A parent that moves, scales or scrolls moves what it copies
        // without telling it.
        Watch(*this);
        Restudy();
        frames = connect(data.window, &QQuickWindow::afterAnimating, this, [this] {
            // In most frames only its picture slides along, and the plan would come out the
            // same: it is worked out again only once something that it is made from changed.
            const bool shown = isVisible();
            if (!stale && shown == wasShown) {
                if (!shown) {
                    return;
                }
                const Placing at = Place();
                if (at.toWindow == preparedAt &&
                    window()->effectiveDevicePixelRatio() == preparedRatio &&
                    at.faded == preparedFaded) {
                    if (cut == preparedCut) {
                        return;
                    }
                    if (recut && plan.covers && cut >= 0 && preparedCut >= 0) {
                        // As a fill grows under it, the cut is all that moves.
                        preparedCut = cut;
                        Plan fresh = plan;
                        fresh.cut.clear();
                        Layer layer = recut->fill;
                        layer.cut =
                            recut->toWindow.map(QRegion(QRectF(0, 0, cut, recut->height).toRect()));
                        if (!layer.cut.isEmpty()) {
                            fresh.cut.push_back(std::move(layer));
                        }
                        if (fresh != plan) {
                            plan = std::move(fresh);
                            update();
                        }
                        return;
                    }
                }
            }
            stale = false;
            wasShown = shown;
            if (shown) {
                const Placing at = Place();
                preparedAt = at.toWindow;
                preparedCut = cut;
                preparedRatio = window()->effectiveDevicePixelRatio();
                preparedFaded = at.faded;
                WatchAll();
            }
            std::vector<PaintedItem*> drawn;
            std::vector<Kept> kept;
            Plan fresh = shown ? Prepare(drawn, kept) : Plan{};
            Take(drawn);
            Keep(kept);
            if (fresh == plan) {
                return;
            }
            const bool covered = std::exchange(plan, std::move(fresh)).covers;
            update();
            if (covered != plan.covers) {
                emit coversChanged();
            }
        });
    }
}

void Stream::Watch(QQuickItem& item) {
    PaintedItem::Watch(item, this, &Stream::Restudy, watched);
}

Stream::Placing Stream::Place() {
    if (placing) {
        return *placing;
    }
    if (lineageStale) {
        for (const QMetaObject::Connection& each : lineage) {
            disconnect(each);
        }
        lineage.clear();
        for (QQuickItem* each = this; each; each = each->parentItem()) {
            for (const auto change :
                 {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::opacityChanged,
                  &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
                lineage.push_back(connect(each, change, this, &Stream::Replace));
            }
            lineage.push_back(connect(each, &QQuickItem::parentChanged, this, &Stream::Reparent));
        }
        lineageStale = false;
    }
    const Placing now{itemTransform(nullptr, nullptr), OpacityOf(*this) < 1};
    bool plain = true;
    for (QQuickItem* each = this; each && plain; each = each->parentItem()) {
        auto transforms = each->transform();
        plain = each->scale() == 1 && each->rotation() == 0 && transforms.count(&transforms) == 0;
    }
    if (plain) {
        placing = now;
    }
    return now;
}

void Stream::WatchAll() {
    std::erase_if(watched, [](const QPointer<QQuickItem>& each) { return each.isNull(); });
    // The items above it that the plan reads: its parent's chain, as far as a picture that
    // reaches into it may share with it.
    constexpr int nearest = 4;
    std::array<QQuickItem*, nearest> lineage{};
    QQuickItem* up = parentItem();
    for (QQuickItem*& each : lineage) {
        each = up;
        if (up) {
            Watch(*up);
            up = up->parentItem();
        }
    }
    const auto chain = [&](PaintedItem* item) {
        constexpr int deepest = 8;
        QQuickItem* each = item;
        for (int depth = 0;
             depth < deepest && each && std::ranges::find(lineage, each) == lineage.end();
             ++depth, each = each->parentItem()) {
            Watch(*each);
        }
    };
    for (const QPointer<PaintedItem>& each : under) {
        chain(each.data());
    }
    for (const QPointer<PaintedItem>& each : above) {
        chain(each.data());
    }
    for (const QPointer<PaintedItem>& each : reaching) {
        chain(each.data());
    }
}

Stream::Picture Stream::Paint() {
    if (name.isEmpty()) {
        return {};
    }
    const QSizeF natural = SpriteSize(name);
    if (natural.isEmpty() || pictureSize.isEmpty()) {
        return {};
    }
    QRectF place({}, natural.scaled(pictureSize, Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, pictureSize).center());
    return {RenderSprite(name, PixelsFor(place.size())), place};
}

QSGNode* Stream::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Picture& own = Painted();
    const QRectF moved = own.place.translated(offset, 0);
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        // A graphics card draws what lies under it anyway; only the picture moves.
        if (own.image.isNull()) {
            delete old;
            return nullptr;
        }
        auto* drawn = static_cast<QSGImageNode*>(old);
        if (!drawn || std::exchange(uploaded, own.image.cacheKey()) != own.image.cacheKey()) {
            delete drawn;
            drawn = window()->createImageNode();
            drawn->setTexture(window()->createTextureFromImage(own.image));
            drawn->setOwnsTexture(true);
            drawn->setFiltering(QSGTexture::Linear);
            drawn->setSourceRect(own.image.rect());
        }
        drawn->setRect(moved);
        return drawn;
    }
    if (own.image.isNull() && !plan.covers) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<StreamNode*>(old) : new StreamNode(*window());
    if (own.image.isNull()) {
        node->shown = 0;
    } else if (std::exchange(node->shown, own.image.cacheKey()) != own.image.cacheKey()) {
        node->Show(own.image, moved);
    } else {
        node->MoveTo(moved);
    }
    node->Cover(plan, boundingRect(),
                placing ? placing->toWindow : itemTransform(nullptr, nullptr));
    return node;
}

Stream::Plan Stream::Prepare(std::vector<PaintedItem*>& drawn, std::vector<Kept>& kept) {
    // What lies under it is copied only while each picture would be copied as it stands, at full
    // opacity, and nothing that clips it cuts a pixel that shows.
    recut.reset();
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const Placing at = Place();
    const QTransform& toWindow = at.toWindow;
    const Picture& own = Painted();
    auto transforms = transform();
    if (at.faded || scale() != 1 || rotation() != 0 || transforms.count(&transforms) > 0 ||
        (!own.image.isNull() &&
         !PictureNode::Copies(toWindow, ratio, own.place, own.image.size()))) {
        return {};
    }
    std::vector<Layer> still;
    Plan fresh;
    for (const QPointer<PaintedItem>& each : std::as_const(under)) {
        if (!each || !each->isVisible()) {
            continue;
        }
        const Picture& below = each->Painted();
        const auto within = WithinParent(*each, *this);
        if (below.image.isNull() || !within) {
            return {};
        }
        // Its place in the window, as the window places it.
        const QPointF origin = *within - position();
        const QTransform itsToWindow = QTransform::fromTranslate(origin.x(), origin.y()) * toWindow;
        if (!PictureNode::Copies(itsToWindow, ratio, below.place, below.image.size())) {
            return {};
        }
        Layer layer{below.image, (itsToWindow.map(below.place.topLeft()) * ratio).toPoint(), {}};
        if (each == under[1] && cut >= 0) {
            recut = Recut{layer, itsToWindow, each->height()};
            // As the bar's clip would cut it, were it not held.
            layer.cut = itsToWindow.map(QRegion(QRectF(0, 0, cut, each->height()).toRect()));
            if (!layer.cut.isEmpty()) {
                fresh.cut.push_back(std::move(layer));
            }
            continue;
        }
        QPointF at = origin;
        for (const QQuickItem* clipping = each; clipping != parentItem();
             clipping = clipping->parentItem()) {
            if (clipping != each && clipping->clip()) {
                const QRectF kept = toWindow.mapRect(clipping->boundingRect().translated(at));
                const QRect inPicture = QRectF(kept.topLeft() * ratio, kept.size() * ratio)
                                            .toRect()
                                            .translated(-layer.corner);
                if (!ClearOutside(below.image, inPicture, checked)) {
                    return {};
                }
            }
            at -= clipping->position();
        }
        still.push_back(std::move(layer));
    }
    // Only where its edges fall on whole pixels: the renderer counts a pixel that it covers in
    // part as not covered, and draws what lies below there too.
    const QRectF area = toWindow.mapRect(boundingRect());
    const QRectF inPixels(area.topLeft() * ratio, area.size() * ratio);
    fresh.pixels = inPixels.toAlignedRect();
    constexpr qreal onPixel = 1e-6;
    const auto whole = [](qreal at) { return std::abs(at - std::round(at)) < onPixel; };
    if (still.empty() || fresh.pixels.isEmpty() || !whole(inPixels.left()) ||
        !whole(inPixels.top()) || !whole(inPixels.right()) || !whole(inPixels.bottom())) {
        return {};
    }
    if (still != composed || fresh.pixels != composedAt) {
        composite = Compose(still, fresh.pixels);
        composed = std::move(still);
        composedAt = fresh.pixels;
    }
    if (composite.isNull()) {
        return {};
    }
    fresh.composite = composite;
    fresh.covers = true;
    // A picture over it that lies wholly within it and is copied as it stands is drawn with it,
    // last, as the window would draw it: nothing else lies between them.
    const bool software =
        window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    for (const QPointer<PaintedItem>& each : std::as_const(above)) {
        if (!software || !each || !each->isVisible() || each->Painted().image.isNull()) {
            continue;
        }
        const Picture& over = each->Painted();
        const auto within = WithinParent(*each, *this);
        if (!within) {
            continue;
        }
        const QPointF origin = *within - position();
        const QTransform itsToWindow = QTransform::fromTranslate(origin.x(), origin.y()) * toWindow;
        if (!PictureNode::Copies(itsToWindow, ratio, over.place, over.image.size())) {
            continue;
        }
        const QPoint corner = (itsToWindow.map(over.place.topLeft()) * ratio).toPoint();
        if (!ClearOutside(over.image, fresh.pixels.translated(-corner), overChecked)) {
            continue;
        }
        // Only where it has a pixel that is not clear: blending the rest changes nothing.
        fresh.above.push_back(
            {over.image, corner,
             QRegion(PictureNode::InkedInWindow(InkOf(over.image, inks), corner, ratio))});
        drawn.push_back(each.data());
    }
    if (software) {
        PrepareAcross(fresh, toWindow, drawn, kept);
    }
    return fresh;
}

void Stream::PrepareAcross(Plan& fresh, const QTransform& toWindow,
                           const std::vector<PaintedItem*>& drawn, std::vector<Kept>& kept) {
    if (reaching.empty()) {
        return;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRect pixels = fresh.pixels;
    const QRectF area(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    // Where the items above it lie, in the units of each, nearest first: a picture reaching into
    // it shares one of them with it, and nothing but those may clip it.
    constexpr int nearest = 4;
    std::array<std::pair<const QQuickItem*, QPointF>, nearest> lineage{};
    QPointF at = position();
    const QQuickItem* up = parentItem();
    for (auto& each : lineage) {
        each = {up, at};
        if (up) {
            auto transforms = const_cast<QQuickItem*>(up)->transform();
            if (up->scale() != 1 || up->rotation() != 0 || transforms.count(&transforms) > 0) {
                // Beyond that, the units differ.
                up = nullptr;
                continue;
            }
            at += up->position();
            up = up->parentItem();
        }
    }
    // The pictures over it that draw themselves lie between it and those that reach into it.
    std::optional<std::vector<QRect>> between;
    const auto liesBetween = [&](const QRect& cut) {
        if (!between) {
            between.emplace();
            for (const QPointer<PaintedItem>& each : std::as_const(above)) {
                if (each && each->isVisible() && !each->Painted().image.isNull() &&
                    std::ranges::find(drawn, each.data()) == drawn.end()) {
                    const QTransform itsToWindow = each->itemTransform(nullptr, nullptr);
                    between->push_back(itsToWindow.mapRect(each->Painted().place)
                                           .toAlignedRect()
                                           .adjusted(-1, -1, 1, 1));
                }
            }
        }
        return std::ranges::any_of(*between,
                                   [&](const QRect& each) { return each.intersects(cut); });
    };
    for (const QPointer<PaintedItem>& each : std::as_const(reaching)) {
        if (!each || !each->isVisible() || each->Painted().image.isNull()) {
            continue;
        }
        // Its place in this one's parent, while nothing between it and the item they share fades,
        // turns, scales or clips it.
        const auto within = [&]() -> std::optional<QPointF> {
            QPointF its;
            const QQuickItem* item = each;
            for (int depth = 0; item && depth < nearest; ++depth, item = item->parentItem()) {
                const auto shared =
                    std::ranges::find(lineage, item, &std::pair<const QQuickItem*, QPointF>::first);
                if (shared != lineage.end()) {
                    return its - shared->second;
                }
                auto transforms = const_cast<QQuickItem*>(item)->transform();
                if (item->clip() || item->opacity() < 1 || item->scale() != 1 ||
                    item->rotation() != 0 || transforms.count(&transforms) > 0) {
                    return std::nullopt;
                }
                its += item->position();
            }
            return std::nullopt;
        }();
        if (!within) {
            continue;
        }
        const Picture& reaches = each->Painted();
        const QTransform itsToWindow =
            QTransform::fromTranslate(within->x(), within->y()) * toWindow;
        if (!PictureNode::Copies(itsToWindow, ratio, reaches.place, reaches.image.size())) {
            continue;
        }
        // It reaches in from above, and no further than the bottom, and where it lies beside
        // this, it is clear.
        const QPoint corner = (itsToWindow.map(reaches.place.topLeft()) * ratio).toPoint();
        const QRect lies(corner, reaches.image.size());
        if (lies.top() >= pixels.top() || lies.bottom() < pixels.top() ||
            lies.bottom() > pixels.bottom()) {
            continue;
        }
        const QRect column(pixels.left(), lies.top(), pixels.width(),
                           pixels.bottom() - lies.top() + 1);
        if (!ClearOutside(reaches.image, column.translated(-corner), overChecked)) {
            continue;
        }
        const QRect cut =
            (area & QRectF(QPointF(lies.topLeft()) / ratio, QSizeF(lies.size()) / ratio))
                .toAlignedRect();
        if (liesBetween(cut)) {
            continue;
        }
        fresh.across.push_back({reaches.image, corner, QRegion(cut)});
        kept.push_back({each.data(), itsToWindow.inverted().map(area.topLeft()).y()});
    }
}

} // namespace app

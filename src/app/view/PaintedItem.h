#pragma once

#include "app/view/NodeBase.h"

#include <QImage>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <vector>

namespace app {

/// An item that is painted once, at the screen's density, and from then on only copied. That keeps
/// it sharp at any window size and cheap without a graphics card.
class PaintedItem : public app::NodeBase {
    Q_OBJECT
    QML_ANONYMOUS
    /// How far an animation moves it from its place, in its parent's units. In software it moves
    /// only when its picture would land on another whole pixel of the window, and then onto that
    /// pixel, where the renderer would have put it: an animation slower than a pixel a frame then
    /// draws nothing again in the frames between.
    Q_PROPERTY(QPointF drift READ Drift WRITE SetDrift NOTIFY driftChanged)

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);
    ~PaintedItem() override;

    /// Device pixels per layout unit; every item is painted anew when it changes.
    static void SetDensity(qreal pixelsPerUnit);
    /// Paints what has changed, just before a frame is drawn. An item that is scrolled out of the
    /// window waits until it comes back.
    static void PaintInSight(const QQuickWindow& window);
    /// While a start draws its first pictures, what its items paint from their look alone (the
    /// view's own words at any type size, not only the large ones, and the plates) is kept, so
    /// that the next start reads it rather than painting it again. Once the main screen stands,
    /// words that change (a title that counts down, say) and plates that grow would write a
    /// picture each time.
    static void KeepStartPictures(bool keep);

    struct Picture {
        QImage image;
        /// Where it lies in the item.
        QRectF place;
    };
    /// What was painted last; null until the item was first painted.
    const Picture& Painted() const { return picture; }

    /// While another item draws this one's picture as part of its own, this one draws nothing
    /// itself. Only the item that took it over hands it back.
    void SetDrawnBy(const QObject* by, bool drawn);
    /// The item that draws this one's picture now, if another does.
    const QObject* DrawnBy() const { return drawnBy; }
    /// Has `by` draw the pictures of `drawn` from now on, and hands back those of `taken` that are
    /// not among them; `taken` then holds `drawn`.
    static void HandOver(const QObject* by, std::vector<QPointer<PaintedItem>>& taken,
                         const std::vector<PaintedItem*>& drawn);
    /// While another item that it reaches over draws the part of this one's picture from `bottom`
    /// down, in this one's units, as part of its own, this one draws only what lies above; infinity
    /// hands it back. Only the item that took it over hands it back.
    void SetKeptAboveBy(const QObject* by, qreal bottom);
    /// Where another item's drawing of it begins, in its units; infinity while it draws all of it.
    qreal KeptAbove() const { return keptBy ? keptAbove : std::numeric_limits<qreal>::infinity(); }

    /// Has `item` call `changed` on `watcher` whenever it may be drawn otherwise: as it moves,
    /// resizes, shows or hides, fades, turns, scales, clips, gets another parent or other
    /// children, and, for a picture, as it is painted anew or drifts. Each item once: `watched`
    /// keeps those that it was asked for.
    template <class Watcher>
    static void Watch(QQuickItem& item, Watcher* watcher, void (Watcher::*changed)(),
                      std::vector<QPointer<QQuickItem>>& watched) {
        if (std::ranges::any_of(watched,
                                [&](const QPointer<QQuickItem>& each) { return each == &item; })) {
            return;
        }
        watched.emplace_back(&item);
        for (const auto change :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::zChanged,
              &QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged,
              &QQuickItem::opacityChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged,
              &QQuickItem::childrenChanged}) {
            connect(&item, change, watcher, changed);
        }
        connect(&item, &QQuickItem::clipChanged, watcher, changed);
        connect(&item, &QQuickItem::parentChanged, watcher, changed);
        if (auto* picture = qobject_cast<PaintedItem*>(&item)) {
            connect(picture, &PaintedItem::painted, watcher, changed);
            connect(picture, &PaintedItem::driftChanged, watcher, changed);
        }
    }

    /// Where every pixel of its picture that is not clear lies within this many of its units of
    /// its origin of transforms, as a turned sunburst's does; below zero while that is not known.
    /// Turned, it then has the renderer draw only the box around that circle anew.
    void SetReach(qreal units);
    /// How many of its pictures turned to an angle it keeps, for a turn that comes back to the
    /// same few angles; none by default.
    void SetKeptTurns(int count);

    QPointF Drift() const { return drift; }
    void SetDrift(QPointF wanted);
    /// How far it is moved now, which lags behind `drift` while that stays within a pixel.
    QPointF DriftShown() const;

signals:
    void changed();
    void driftChanged();
    /// After it was painted anew.
    void painted();

protected:
    virtual Picture Paint() = 0;
    void Invalidate();

    static qreal Density();
    static bool KeepingStartPictures();
    static QSize PixelsFor(QSizeF size);
    /// A clear image for painting in layout units.
    static QImage Canvas(QSizeF size);

    void geometryChange(const QRectF& fresh, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// Moves it as far along its drift as the window shows.
    void Settle();

    Picture picture;
    QPointF drift;
    class DriftTransform* shift = nullptr;
    bool stale = true;
    bool uploaded = false;
    QPointer<const QObject> drawnBy;
    QPointer<const QObject> keptBy;
    qreal keptAbove = std::numeric_limits<qreal>::infinity();
    /// Whether the node has yet to learn where it is kept.
    bool keptStale = false;
    qreal reach = -1;
    int keptTurns = 0;
};

} // namespace app

#pragma once

#include "app/view/NodeBase.h"

#include <QImage>

namespace app {

/// An item that is painted once, at the screen's density, and from then on only copied. That keeps
/// it sharp at any window size and cheap without a graphics card.
class PaintedItem : public app::NodeBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);
    ~PaintedItem() override;

    /// Device pixels per layout unit; every item is painted anew when it changes.
    static void SetDensity(qreal pixelsPerUnit);
    /// Paints what has changed, just before a frame is drawn. An item that is scrolled out of the
    /// window waits until it comes back.
    static void PaintInSight(const QQuickWindow& window);

    struct Picture {
        QImage image;
        /// Where it lies in the item.
        QRectF place;
    };
    /// What was painted last; null until the item was first painted.
    const Picture& Painted() const { return picture; }

signals:
    void changed();
    /// After it was painted anew.
    void painted();

protected:
    virtual Picture Paint() = 0;
    void Invalidate();

    static qreal Density();
    static QSize PixelsFor(QSizeF size);
    /// A clear image for painting in layout units.
    static QImage Canvas(QSizeF size);

    void geometryChange(const QRectF& fresh, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    Picture picture;
    bool stale = true;
    bool uploaded = false;
};

} // namespace app

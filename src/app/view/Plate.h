#pragma once

#include "app/view/PaintedItem.h"

namespace app {

/// The rounded, outlined slab that buttons, panels and bars are made of.
class Plate : public app::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY changed)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY changed)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY changed)
    /// The height of the darker edge below that makes it look raised; negative sinks it.
    Q_PROPERTY(qreal lip MEMBER lip NOTIFY changed)
    Q_PROPERTY(bool glossy MEMBER glossy NOTIFY changed)
    /// Degrees it is turned by about its middle, painted into its own picture: unlike an item's
    /// rotation, which the renderer resamples wherever the plate is drawn, the picture is then
    /// copied pixel for pixel. Its picture reaches as far as the turned corners do.
    Q_PROPERTY(qreal turn MEMBER turn NOTIFY changed)

public:
    using PaintedItem::PaintedItem;

protected:
    Picture Paint() override;

private:
    QRectF Place() const;

    QColor color = Qt::white;
    QColor outlineColor{0x2b, 0x1d, 0x3a};
    qreal radius = 14;
    qreal outline = 3;
    qreal lip = 0;
    bool glossy = false;
    qreal turn = 0;
};

} // namespace app

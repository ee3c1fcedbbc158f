#pragma once

#include "app/view/PaintedItem.h"

namespace app {

/// A picture of content/art, as large as fits the item.
class Sprite : public app::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    /// Laid over the picture as strongly as its alpha says: dims what is locked.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY changed)

public:
    explicit Sprite(QQuickItem* parent = nullptr);

protected:
    Picture Paint() override;

private:
    QString name;
    QColor tint = Qt::transparent;
};

} // namespace app

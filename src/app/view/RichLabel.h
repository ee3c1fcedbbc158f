#pragma once

#include "app/view/PaintedItem.h"
#include "app/view/TextLayout.h"

namespace app {

/// Rich text with inline sprites and an outline. Given a width or a height it shrinks its type
/// until it fits, so no translation is ever clipped.
class RichLabel : public app::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY contentChanged)
    Q_PROPERTY(bool literal MEMBER literal NOTIFY contentChanged)
    Q_PROPERTY(QString sheet MEMBER sheet NOTIFY contentChanged)
    Q_PROPERTY(qreal size MEMBER typeSize NOTIFY contentChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY contentChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY changed)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY changed)
    /// Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    Q_PROPERTY(int align MEMBER align NOTIFY changed)

public:
    explicit RichLabel(QQuickItem* parent = nullptr);

signals:
    void contentChanged();

protected:
    Picture Paint() override;
    void componentComplete() override;
    void geometryChange(const QRectF& fresh, const QRectF& old) override;

private:
    void Reread();
    void Measure();

    TextLayout layout;
    QString text;
    QString sheet = "default";
    QColor color = Qt::white;
    QColor outlineColor{0x2b, 0x1d, 0x3a};
    qreal typeSize = 20;
    qreal outline = 0;
    int align = Qt::AlignHCenter;
    bool literal = false;
    bool wrap = false;
};

} // namespace app

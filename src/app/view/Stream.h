#pragma once

#include "app/view/PaintedItem.h"

#include <QPointer>

#include <array>

namespace app {

class StreamNode;

/// A picture that slides along inside a bar, as a line's output streams when its cycle is too
/// short to follow. It moves in every frame, so it is drawn together with the pictures of the bar
/// that lie under it as one node that covers its item: what lies
/// below it is then not drawn again in every frame. It covers only while it can copy all of them
/// as they stand and they leave no pixel clear; otherwise it draws its own picture alone, and the
/// pictures under it draw themselves.
class Stream : public app::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    /// The size of the picture, which may be wider than the item that clips it.
    Q_PROPERTY(QSizeF pictureSize MEMBER pictureSize NOTIFY changed)
    /// How far the picture is moved along.
    Q_PROPERTY(qreal offset MEMBER offset NOTIFY moved)
    /// The bar's pictures under it: its trough, and its fill over that.
    Q_PROPERTY(app::PaintedItem* trough READ Trough WRITE SetTrough NOTIFY underChanged)
    Q_PROPERTY(app::PaintedItem* fill READ Fill WRITE SetFill NOTIFY underChanged)

public:
    explicit Stream(QQuickItem* parent = nullptr);

    /// Whether a clip cuts only clear pixels of a picture, remembered.
    struct ClipCheck {
        qint64 picture;
        QRect kept;
        bool clear;
    };

    PaintedItem* Trough() const { return under[0]; }
    PaintedItem* Fill() const { return under[1]; }
    void SetTrough(PaintedItem* item) { SetUnder(0, item); }
    void SetFill(PaintedItem* item) { SetUnder(1, item); }

signals:
    void moved();
    void underChanged();

protected:
    Picture Paint() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void SetUnder(int layer, PaintedItem* item);

    QString name;
    QSizeF pictureSize;
    qreal offset = 0;
    /// From the lowest up.
    std::array<QPointer<PaintedItem>, 2> under;
    std::array<QMetaObject::Connection, 2> watched;
    std::vector<ClipCheck> checked;
    /// Where it was drawn last: what it copies lies elsewhere in the window once that moved.
    QTransform drawnAt;
    QMetaObject::Connection frames;
    /// The picture that the graphics card holds.
    qint64 uploaded = 0;
};

} // namespace app

#pragma once

#include "app/view/PaintedItem.h"

#include <QPointer>
#include <QQmlListProperty>

#include <array>
#include <optional>

namespace app {

class StreamNode;

/// A picture that slides along inside a bar, as a line's output streams when its cycle is too
/// short to follow; or, without a picture, the middle of a bar whose fill grows in every frame.
/// It changes in every frame, so it is drawn together with the pictures of the bar that lie under
/// it as one node that covers its item: what lies below it is then not drawn again in every frame.
/// It covers only while it can copy all of them as they stand and they leave no pixel clear;
/// otherwise it draws its own picture alone, and the pictures under it draw themselves.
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
    /// Where the fill is cut, in its own units, as the bar would cut it; the bar may then hold its
    /// own cut still while this covers, as the fill's edge moves under it. Negative: the fill is
    /// copied as its parents clip it.
    Q_PROPERTY(qreal cut MEMBER cut NOTIFY moved)
    /// Pictures over it, such as the bar's texts: while it covers, it draws those that lie
    /// wholly within it as well, so that they are not drawn again as nodes of their own in every
    /// frame in which it changes.
    Q_PROPERTY(QQmlListProperty<QQuickItem> over READ Over)
    /// Pictures over it that reach into it from above, such as a button over the bar's top rows:
    /// while it covers, it draws the part of each that lies within it as well, and each draws only
    /// what lies above, so that they are not drawn again in every frame in which it changes. Only
    /// where nothing else lies between them.
    Q_PROPERTY(QQmlListProperty<QQuickItem> across READ Across)
    /// Whether it covers what lies under it, as worked out before each frame is drawn.
    Q_PROPERTY(bool covers READ Covers NOTIFY coversChanged)

public:
    explicit Stream(QQuickItem* parent = nullptr);
    ~Stream() override;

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
    bool Covers() const { return plan.covers; }
    QQmlListProperty<QQuickItem> Over();
    QQmlListProperty<QQuickItem> Across();

    /// A picture under it, with its corner at that pixel of the window, and what it is cut to
    /// there; an empty cut leaves it whole.
    struct Layer {
        QImage image;
        QPoint corner;
        QRegion cut;

        bool operator==(const Layer& other) const {
            return image.cacheKey() == other.image.cacheKey() && corner == other.corner &&
                   cut == other.cut;
        }
    };
    /// How it draws in the next frame.
    struct Plan {
        /// The layers that stand still, composed as the window shows them at `pixels`, the
        /// item's pixels in the window.
        QImage composite;
        QRect pixels;
        /// Drawn over that in every frame: a fill whose edge moves.
        std::vector<Layer> cut;
        /// Drawn over its own picture: the pictures over it that it draws, each where it is not
        /// clear.
        std::vector<Layer> above;
        /// Drawn last, each where it cuts: the parts of the pictures that reach into it.
        std::vector<Layer> across;
        bool covers = false;

        bool operator==(const Plan& other) const {
            return composite.cacheKey() == other.composite.cacheKey() && pixels == other.pixels &&
                   cut == other.cut && above == other.above && across == other.across &&
                   covers == other.covers;
        }
    };

signals:
    void moved();
    void underChanged();
    void coversChanged();

protected:
    Picture Paint() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void SetUnder(int layer, PaintedItem* item);
    /// A list of pictures for the view to fill, kept in `Items`; `Forget` hands back what it took
    /// of them before the list is cleared.
    template <std::vector<QPointer<PaintedItem>> Stream::*Items, void (*Forget)(Stream&)>
    QQmlListProperty<QQuickItem> ListOf();
    static void TakeNone(Stream& stream) { stream.Take({}); }
    static void KeepNone(Stream& stream) { stream.Keep({}); }
    /// A picture that it draws the lower part of, and the first row of that part in its units.
    struct Kept {
        PaintedItem* item;
        qreal from;
    };
    /// Works out how it draws, as the items stand now, and which of the pictures over it it draws.
    Plan Prepare(std::vector<PaintedItem*>& drawn, std::vector<Kept>& kept);
    /// Adds to the plan the parts of the pictures in `across` that reach into it.
    /// `toWindow` places this one in the window.
    void PrepareAcross(Plan& fresh, const QTransform& toWindow,
                       const std::vector<PaintedItem*>& drawn, std::vector<Kept>& kept);
    /// Takes over the drawing of those, and hands back the others it took.
    void Take(const std::vector<PaintedItem*>& drawn);
    void Keep(const std::vector<Kept>& kept);
    /// Has the plan worked out again before the next frame.
    void Restudy() { stale = true; }
    /// Has the pictures that it may draw, and every item between each and this one's parent or
    /// the nearest item above this one, tell it when they change.
    void WatchAll();
    void Watch(QQuickItem& item);
    /// Where it lies in the window, and whether something on its way up to the window fades it.
    struct Placing {
        QTransform toWindow;
        bool faded = false;
    };
    /// Worked out again only once something on its way up to the window moved, faded, turned,
    /// scaled or got another parent since; in every frame while one of those turns, scales or
    /// holds transforms, as a turn's or a scale's origin follows the size and transforms do not
    /// tell it that they changed.
    Placing Place();
    void Replace() { placing.reset(); }
    void Reparent() {
        placing.reset();
        lineageStale = true;
    }

    QString name;
    QSizeF pictureSize;
    qreal offset = 0;
    qreal cut = -1;
    /// From the lowest up.
    std::array<QPointer<PaintedItem>, 2> under;
    std::array<QMetaObject::Connection, 2> watching;
    std::vector<QPointer<PaintedItem>> above;
    /// Those of `above` that it draws now.
    std::vector<QPointer<PaintedItem>> taken;
    std::vector<QPointer<PaintedItem>> reaching;
    /// Those of `reaching` whose lower part it draws now.
    std::vector<QPointer<PaintedItem>> keeping;
    std::vector<ClipCheck> checked;
    /// Kept apart, as a fill whose clip moves would crowd them out of `checked` in every frame.
    std::vector<ClipCheck> overChecked;
    /// Where the pictures over it have a pixel that is not clear, by picture.
    std::vector<std::pair<qint64, QRect>> inks;
    Plan plan;
    /// Whether something that the plan is worked out from changed since, as its items tell it;
    /// what they cannot tell, where it lies in the window and what fades it, is kept to compare.
    bool stale = true;
    bool wasShown = false;
    QTransform preparedAt;
    qreal preparedRatio = 0;
    qreal preparedCut = -1;
    bool preparedFaded = false;
    std::vector<QPointer<QQuickItem>> watched;
    std::optional<Placing> placing;
    /// Whether the items from it up to the window changed since `lineage` was connected to them.
    bool lineageStale = true;
    std::vector<QMetaObject::Connection> lineage;
    /// The fill as the plan cuts it, uncut, and what places its cut in the window: while only the
    /// cut moves, only that is worked out again.
    struct Recut {
        Layer fill;
        QTransform toWindow;
        qreal height;
    };
    std::optional<Recut> recut;
    /// The last composite, what it was made of and where; null if something showed through.
    QImage composite;
    std::vector<Layer> composed;
    QRect composedAt;
    QMetaObject::Connection frames;
    /// The picture that the graphics card holds.
    qint64 uploaded = 0;
};

} // namespace app

#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace app {

class PaintedItem;

/// Holds parts that seldom change, such as a row's panel, picture and labels, and draws their
/// pictures as one node of the renderer's tree for each run of them that lies together. The
/// renderer's bookkeeping of the regions that changed, and its walk over the tree, cost for every
/// node that stands in it, in every frame, whether or not it changes.
///
/// Its children's pictures are drawn in the order in which the window would draw them, each onto
/// the pixels where its own node would put it, so what shows is the same to the pixel. It draws
/// them from the first up to the first that it cannot: one that is resampled, turned, faded, cut by
/// a clip or drawn by another; anything that draws but is not a plain picture; one whose picture
/// or place changed within its last while, which grows each time it changes after it was taken.
/// That one and all after it draw themselves, as they would without it.
class Still : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Still(QQuickItem* parent = nullptr);
    ~Still() override;

    /// How many frames a picture must stand unchanged before it is drawn with the others, at
    /// first; each change after it was taken doubles that for it, up to `longestHold`.
    static constexpr int firstHold = 60;
    static constexpr int longestHold = 60 * 64;

    /// One picture that it draws: what the picture's own node would copy, from where.
    struct Layer {
        QImage image;
        /// Where the picture lies, in this item's units.
        QRectF place;
        /// Where it has a pixel that is not clear, in its pixels.
        QRect inked;

        bool operator==(const Layer& other) const {
            return image.cacheKey() == other.image.cacheKey() && place == other.place;
        }
    };

    /// The pictures that it draws now, from the lowest up; for tests.
    int Drawn() const { return int(layers.size()); }
    /// The nodes that it draws them as; for tests.
    int Nodes() const { return int(runs.size()); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// What was last seen of a picture below it, to know how long it has stood.
    struct Seen {
        const PaintedItem* item;
        qint64 picture;
        QRectF place;
        /// Whether it could be drawn here, as it stands.
        bool drawable;
        qint64 since;
        int hold;
        bool taken;
    };

    /// Works out which pictures it draws, as the items stand now.
    std::vector<Layer> Prepare(std::vector<PaintedItem*>& drawn);
    /// Takes over the drawing of those, and hands back the others it took.
    void Take(const std::vector<PaintedItem*>& drawn);
    /// Has it work out again what it draws, before the next frame.
    void Restudy();
    /// Has an item below it tell it when it changes.
    void Watch(QQuickItem& item);

    /// Splits `layers` into runs of pictures that lie together.
    void Group();

    std::vector<Layer> layers;
    /// The layers in runs, each drawn as a node of its own: a node's place is a rectangle, and the
    /// renderer draws it again wherever anything changes within that rectangle, so parts that lie
    /// apart, such as a row's name above its bar and its buttons below and beside it, are not drawn
    /// again as the bar between them moves.
    std::vector<std::vector<Layer>> runs;
    std::vector<QPointer<PaintedItem>> taken;
    std::vector<Seen> seen;
    /// Where the pictures have a pixel that is not clear, by picture.
    std::vector<std::pair<qint64, QRect>> inks;
    /// Frames since it was shown, and the first in which a picture will have stood long enough.
    qint64 frame = 0;
    qint64 nextLook = 0;
    /// Whether something below it, or above, changed since it last looked.
    bool stale = true;
    std::vector<QPointer<QQuickItem>> watched;
    std::vector<QMetaObject::Connection> above;
    QMetaObject::Connection frames;
};

} // namespace app

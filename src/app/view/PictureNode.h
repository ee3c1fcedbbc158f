#pragma once

#include <QImage>
#include <QSGRenderNode>
#include <QTransform>

#include <limits>
#include <utility>
#include <vector>

class QPainter;
class QQuickWindow;

namespace app {

/// A picture for the software renderer. Qt's own image node resamples a picture whenever the stage
/// is scaled, which is slow and blurs it; this one copies it pixel for pixel. An item that is
/// itself scaled, as a pulse does, is resampled once for each size it takes and then copied; only
/// one that is turned, or a large one, is resampled in every frame.
class PictureNode : public QSGRenderNode {
public:
    explicit PictureNode(QQuickWindow& window, bool core = false) : window(window), core(core) {}

    /// What all pictures have drawn since the program started, for measuring a frame's work.
    struct Drawn {
        qint64 pictures = 0;
        /// Of the window's pixels, each counted once for every picture drawn over it.
        qint64 pixels = 0;
        /// Pictures resampled to a size that none of the kept ones had.
        qint64 resized = 0;
        /// Pictures resampled to a turn that none of the kept ones had.
        qint64 turned = 0;
    };
    static Drawn SoFar();
    /// While a start draws its first pictures, a picture resampled to a size, as those of a window
    /// that opens growing are, is kept in the store of kept pictures, and the next start reads it
    /// rather than resampling it again. Later the sizes of an animation would write one each.
    static void KeepResampledFromStart(bool keep);
    /// What a picture resampled from `picture` to `wanted` is kept under: the pixels it is
    /// resampled from, known by two hashes of their bytes that every run of the program makes
    /// alike, their size and format, and that size.
    static QByteArray DescribeResampled(const QImage& picture, QSize wanted);
    /// Whether a picture of that many pixels, placed by this transform at this density of the
    /// window, is copied pixel for pixel rather than resampled.
    static bool Copies(const QTransform& toWindow, qreal ratio, const QRectF& place, QSize pixels);
    /// Where the picture has a pixel that is not clear, in its pixels; all of it if that is not
    /// known. A copy blends it only there.
    static QRect Inked(const QImage& picture);
    /// The part of the window, in its units, that holds every pixel of `inked`, in a picture's
    /// pixels, with the picture's corner at that pixel of the window.
    static QRect InkedInWindow(const QRect& inked, QPoint corner, qreal ratio);

    /// Whether a picture copied as it stands in this painter, as it is set now, is blended into the
    /// rows of the painter's picture here rather than by the painter: where the painter draws into
    /// a picture of its own, in whole pixels, over what is there, with nothing faded. Leaves the
    /// painter's transform at its units.
    static bool BlendsItself(QPainter& painter, const QImage& picture);
    /// Whether such pictures are blended in the widest steps the processor has, as they are unless
    /// turned off; off, or where it has none wider, four pixels a step. Gives whether they now are.
    static bool BlendInWideSteps(bool wide);

    void Show(const QImage& picture, const QRectF& where);
    /// The same picture somewhere else, as a picture that slides does in every frame.
    void MoveTo(const QRectF& where);

    /// Draws only what lies above `bottom`, in its own units, while something over which it reaches
    /// draws the rest of it as part of its own picture; infinity draws all of it.
    void KeepAbove(qreal bottom);

    /// Where every pixel of the picture that is not clear lies within `units` of `middle`, in its
    /// own units, as the art of a sunburst fills the circle within its square; below zero, where
    /// that is not known. Turned, it then tells the renderer only the box around that circle.
    void HoldWithin(QPointF middle, qreal units);
    /// Keeps up to that many of its pictures turned to an angle, as a turn that comes back to the
    /// same angles, as a sunburst's that repeats within a whole turn does, draws them again; only
    /// where all of them fit in as much room as the resampled pictures are given.
    void KeepTurns(int count);

    void render(const RenderState* state) override;
    /// A core covers only while nothing fades it, as it was at the last frame.
    RenderingFlags flags() const override {
        return core && inheritedOpacity() >= 1 ? BoundedRectRendering | OpaqueRendering
                                               : BoundedRectRendering;
    }
    /// Where the picture has a pixel that is not clear, with room for the move to the nearest
    /// pixel; a core keeps that far within. The clear rim of a text or a plate then neither
    /// makes its neighbours be drawn again when it changes nor is drawn again when they do.
    /// A picture resampled as it is drawn takes in its rim: the painter's resampling of a pixel
    /// depends on where the part drawn begins.
    /// A picture turned within a circle is claimed by the box that holds the circle as the window
    /// shows it, where the turned picture's own box would take in its corners.
    QRectF rect() const override {
        QRectF drawn = core ? place.adjusted(coreInset, coreInset, -coreInset, -coreInset)
                            : (copied ? place.marginsRemoved(clear) : place).adjusted(-1, -1, 1, 1);
        if (reach >= 0 && !copied) {
            drawn = WithinReach(drawn);
        }
        // Short of the first row that another draws, by half a unit, so that the renderer's
        // rounding does not take that row in.
        drawn.setBottom(std::min(drawn.bottom(), keptAbove - 0.5));
        return drawn.isValid() ? drawn : QRectF();
    }

protected:
    /// Copies a picture that is not scaled, its corner at that pixel of the window, into the part
    /// of the frame being drawn.
    static void Copy(QPainter& painter, const QRegion& parts, const QImage& picture, QPoint corner);

    /// This picture blended over an opaque one that lies still under it, kept for as long as both
    /// and their rows' alignment stay: where a row of the one under is of one colour, this one's
    /// pixels that land there are that colour with them blended over it, wherever it slides
    /// along the row.
    struct OverStill {
        qint64 under = 0;
        qint64 over = 0;
        /// This picture's first row less the first row of the one under.
        int rows = 0;
        /// For each row of the one under, the columns in which it is of one colour.
        std::vector<std::pair<int, int>> spans;
        /// This picture's rows blended over those colours.
        QImage blended;
    };
    /// Draws `under`, opaque and copied as it stands with its corner at that pixel of the window,
    /// and this picture over it, as copying the one and drawing the other does, into the part of
    /// the frame being drawn; where a row of `under` is of one colour, this one is copied from
    /// `kept` rather than blended anew. False, having drawn nothing, where this picture would not
    /// be copied as it stands into the window's own rows.
    bool RenderOverStill(const RenderState* state, const QImage& under, QPoint underCorner,
                         OverStill& kept);
    QPainter& Painter() const;

private:
    /// How far within its picture a core claims to cover, in layout units: past the rounding of
    /// its place to whole pixels, and past the blurred edge of a picture that is scaled.
    static constexpr qreal coreInset = 2;

    /// `drawn`, or where that is the smaller, a square around the circle that the picture is held
    /// within, which the transform to the window, as the nodes above it set it, maps onto a box
    /// that holds the circle, the blur of its resampling and the rounding to whole units.
    QRectF WithinReach(const QRectF& drawn) const;

    /// The picture at that many pixels, made on first use and shared by every node that shows
    /// the same picture.
    const QImage& Resized(QSize wanted);
    /// The picture turned as the transform to the window's pixels turns it, resampled onto those
    /// pixels as the painter would draw it there whole, made again only once that changes.
    const QImage& Turned(const QTransform& toPixels);
    void ForgetTurns();

    QQuickWindow& window;
    /// A large picture without a clear pixel draws once more, above itself, as a core that tells
    /// the renderer it covers what lies below: the window's colour and whatever else is under it
    /// are then not drawn where nothing shows through.
    bool core;
    PictureNode* coreNode = nullptr;
    QImage image;
    /// The size of `image`, kept here as a frame asks for it of every picture it draws over, and
    /// the picture's own header lies elsewhere in memory.
    QSize pixels;
    /// Where `image` has a pixel that is not clear, in its pixels.
    QRect inked;
    QRectF place;
    /// How far within `place` its first pixel that is not clear lies on each side, in layout
    /// units, less a pixel for the blur of a picture that is resampled.
    QMarginsF clear;
    /// Whether it was last drawn without resampling; not before it was first drawn.
    bool copied = false;
    /// The picture at the size it was last resampled to, from those that all nodes share.
    QImage resized;
    /// The size of `resized`, or none while there is none.
    QSize resizedPixels;
    QRect resizedInked;
    /// The picture as last turned, the transform to the window's pixels it was turned by, the
    /// pixel of the window at its corner, and where it has a pixel that is not clear.
    QImage turned;
    /// The picture turned by a quarter, for turns near a quarter or three; made on first use.
    QImage quartered;
    QTransform turnedBy;
    QPoint turnedCorner;
    QRect turnedInked;
    /// Pictures turned before, kept for a turn that comes back to them.
    struct TurnKept {
        QTransform by;
        QImage image;
        QPoint corner;
        QRect inked;
    };
    std::vector<TurnKept> turnsKept;
    qsizetype turnsKeptBytes = 0;
    int keptTurns = 0;
    qreal keptAbove = std::numeric_limits<qreal>::infinity();
    QPointF reachMiddle;
    qreal reach = -1;
};

} // namespace app

#include "app/view/ScaleSteps.h"

#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"

#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <vector>

namespace app {
namespace {

/// The steppers whose target may not yet have the scale asked for: the others have nothing to
/// settle, and most stand so in most frames, in parts of the window not shown as well.
std::vector<ScaleSteps*> unsettled;
/// The windows that settle their steppers just before each frame is drawn.
QSet<const QQuickWindow*> settling;

/// Above this many pixels a scaled picture is resampled in every frame, as `PictureNode` does.
constexpr qsizetype largestResized = 256 * 256;

/// What decides how a picture is drawn under a transform: whether it is copied as it stands,
/// the size it is resampled to once, the pixel of its corner; or, for one resampled in every
/// frame, the scale itself.
struct Drawing {
    bool copies = false;
    QSize pixels;
    QPoint corner;
    qreal resampledAt = 0;

    bool operator==(const Drawing&) const = default;
};

Drawing DrawingOf(const PaintedItem::Picture& picture, const QTransform& toWindow, qreal ratio,
                  qreal scale) {
    Drawing drawing;
    drawing.copies = PictureNode::Copies(toWindow, ratio, picture.place, picture.image.size());
    drawing.corner = (toWindow.map(picture.place.topLeft()) * ratio).toPoint();
    if (!drawing.copies) {
        drawing.pixels = (QSizeF(picture.place.width() * toWindow.m11(),
                                 picture.place.height() * toWindow.m22()) *
                          ratio)
                             .toSize();
        if (toWindow.isRotating() || drawing.pixels.isEmpty() ||
            qsizetype(drawing.pixels.width()) * drawing.pixels.height() > largestResized) {
            drawing.resampledAt = scale;
        }
    }
    return drawing;
}

/// The pictures that the item and what it holds show; false if something else draws there too.
bool Pictures(QQuickItem& item, std::vector<PaintedItem*>& found) {
    if (auto* painted = qobject_cast<PaintedItem*>(&item)) {
        if (!painted->Painted().image.isNull()) {
            found.push_back(painted);
        }
    } else if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        return false;
    }
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::all_of(children, [&found](QQuickItem* child) {
        return !child->isVisible() || Pictures(*child, found);
    });
}

/// The item scaled by that much more about its origin, in its own units.
QTransform ScaledBy(const QQuickItem& item, qreal factor) {
    const QPointF origin = item.transformOriginPoint();
    QTransform scaled;
    scaled.translate(origin.x(), origin.y());
    scaled.scale(factor, factor);
    scaled.translate(-origin.x(), -origin.y());
    return scaled;
}

} // namespace

ScaleSteps::ScaleSteps(QObject* parent) : QObject(parent) {
    // Whatever changes the target's scale, or the target, may leave it at another scale than
    // the one asked for.
    connect(this, &ScaleSteps::targetChanged, this, [this] {
        disconnect(watching);
        if (target) {
            watching = connect(target, &QQuickItem::scaleChanged, this, &ScaleSteps::Unsettle);
        }
        Unsettle();
    });
}

ScaleSteps::~ScaleSteps() {
    if (queued) {
        std::erase(unsettled, this);
    }
}

void ScaleSteps::Unsettle() {
    if (!std::exchange(queued, true)) {
        unsettled.push_back(this);
    }
}

void ScaleSteps::SetScale(qreal scale) {
    if (scale == wanted) {
        return;
    }
    wanted = scale;
    Unsettle();
    emit scaleChanged();
    // A window that settles its steppers does so just before its next frame is drawn, when its
    // pictures are painted and all that moves them has moved; elsewhere the scale is taken now.
    if (!target || !settling.contains(target->window())) {
        Settle();
    }
}

void ScaleSteps::SettleIn(const QQuickWindow& window) {
    if (!settling.contains(&window)) {
        settling.insert(&window);
        QObject::connect(&window, &QObject::destroyed, [&window] { settling.remove(&window); });
    }
    // By index, as settling one may ask another for a scale, which queues it at the end.
    for (std::size_t i = 0; i < unsettled.size(); ++i) {
        ScaleSteps* stepper = unsettled[i];
        if (stepper->target && stepper->target->window() == &window) {
            stepper->Settle();
        }
    }
    std::erase_if(unsettled, [](ScaleSteps* stepper) {
        const bool settled = !stepper->target || stepper->target->scale() == stepper->wanted;
        stepper->queued = !settled;
        return settled;
    });
}

void ScaleSteps::Settle() {
    if (!target || target->scale() == wanted) {
        return;
    }
    if (!HoldsStill()) {
        target->setScale(wanted);
    }
}

bool ScaleSteps::HoldsStill() const {
    const qreal shown = target->scale();
    const QQuickWindow* window = target->window();
    // Back at rest, or from nothing, it takes the scale asked for as it stands.
    if (wanted == 1 || shown == 0 || !window || !target->isVisible() || target->rotation() != 0 ||
        window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        return false;
    }
    std::vector<PaintedItem*> pictures;
    if (!Pictures(*target, pictures) || pictures.empty()) {
        return false;
    }
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QTransform targetToWindow = target->itemTransform(nullptr, nullptr);
    const QTransform toWanted = ScaledBy(*target, wanted / shown) * targetToWindow;
    // What `itemTransform(target)` works out, with the walk from the target up to the window and
    // its inverse taken once rather than once for each picture.
    const QTransform windowToTarget = targetToWindow.inverted();
    return std::ranges::all_of(pictures, [&](const PaintedItem* each) {
        const QTransform toTarget =
            each == target ? QTransform() : each->itemTransform(nullptr, nullptr) * windowToTarget;
        const PaintedItem::Picture& picture = each->Painted();
        return DrawingOf(picture, toTarget * targetToWindow, ratio, shown) ==
               DrawingOf(picture, toTarget * toWanted, ratio, wanted);
    });
}

} // namespace app

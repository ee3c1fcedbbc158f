#include "app/view/ScaleSteps.h"

#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"
#include "app/view/Stream.h"

#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

/// The steppers whose target may not yet have the scale asked for: the others have nothing to
/// settle, and most stand so in most frames, in parts of the window not shown as well.
std::vector<ScaleSteps*> unsettled;
/// The steppers whose target may stand scaled, whose pictures are carried or may be.
std::vector<ScaleSteps*> carriers;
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

/// Whether an item is drawn where its position alone puts it in its parent, with the same clip
/// and opacity, after its parent and before the siblings that follow it.
bool PlacedAlone(QQuickItem& item) {
    auto transforms = item.transform();
    return item.scale() == 1 && item.rotation() == 0 && item.opacity() >= 1 && !item.clip() &&
           item.z() == 0 && transforms.count(&transforms) == 0;
}

/// Whether every item shown within `item` is drawn as `PlacedAlone`: the window then draws their
/// pictures in the order in which `Pictures` finds them.
bool AllPlacedAlone(QQuickItem& item) {
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::all_of(children, [](QQuickItem* child) {
        return !child->isVisible() || (PlacedAlone(*child) && AllPlacedAlone(*child));
    });
}

/// An item's transform in its parent, as the window works it out for a plain item.
QMatrix4x4 StepOf(const QQuickItem& item) {
    QMatrix4x4 step;
    if (item.x() != 0. || item.y() != 0.) {
        step.translate(item.x(), item.y());
    }
    return step;
}

} // namespace

ScaleSteps::ScaleSteps(QObject* parent) : QObject(parent) {
    // Whatever changes the target's scale, or the target, may leave it at another scale than
    // the one asked for.
    connect(this, &ScaleSteps::targetChanged, this, [this] {
        disconnect(watching);
        for (const QMetaObject::Connection& each : std::as_const(targetWatches)) {
            disconnect(each);
        }
        targetWatches.clear();
        if (target) {
            watching = connect(target, &QQuickItem::scaleChanged, this, &ScaleSteps::Unsettle);
            for (const auto change : {&QQuickItem::childrenChanged, &QQuickItem::visibleChanged}) {
                targetWatches.push_back(connect(target, change, this, &ScaleSteps::Restudy));
            }
            targetWatches.push_back(
                connect(target, &QQuickItem::clipChanged, this, &ScaleSteps::Restudy));
            targetWatches.push_back(
                connect(target, &QQuickItem::windowChanged, this, &ScaleSteps::Restudy));
        }
        Unsettle();
        Restudy();
    });
}

ScaleSteps::~ScaleSteps() {
    if (queued) {
        std::erase(unsettled, this);
    }
    if (carrying) {
        std::erase(carriers, this);
    }
    if (carrier) {
        carrier->SetCarried({});
    }
    PaintedItem::HandOver(this, riding, {});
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
    // Their pictures as they now stand, and all that moves them has moved.
    // What each carries is worked out again only once its target leaves its rest or comes back
    // to it, or something within it changed.
    std::erase_if(carriers, [&window](ScaleSteps* stepper) {
        if (stepper->target && stepper->target->window() != &window) {
            return false;
        }
        const bool scaled = stepper->target && stepper->target->scale() != 1;
        if (std::exchange(stepper->restudy, false) || scaled != stepper->wasScaled) {
            stepper->wasScaled = scaled;
            stepper->Carry();
        }
        stepper->carrying = scaled || stepper->carrier;
        return !stepper->carrying;
    });
}

void ScaleSteps::WatchWithin(QQuickItem& item) {
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        PaintedItem::Watch(*child, this, &ScaleSteps::Restudy, watched);
        WatchWithin(*child);
    }
}

void ScaleSteps::Carry() {
    std::vector<PaintedItem*> pictures;
    std::vector<PictureNode::Rider> riders;
    PaintedItem* plate = nullptr;
    const QQuickWindow* window = target ? target->window() : nullptr;
    if (target) {
        std::erase_if(watched, [](const QPointer<QQuickItem>& each) { return each.isNull(); });
        WatchWithin(*target);
    }
    if (window && target->scale() != 1 && target->isVisible() && !target->clip() &&
        window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
        Pictures(*target, pictures) && pictures.size() >= 2 && AllPlacedAlone(*target)) {
        plate = pictures.front();
        // The plate's node stands where the target's does: it is the target, or it lies at the
        // origin of items at the origin of the target.
        bool placed = true;
        for (const QQuickItem* up = plate; placed && up != target; up = up->parentItem()) {
            placed = up->position().isNull();
        }
        const auto free = [this](const PaintedItem* each) {
            return (!each->DrawnBy() || each->DrawnBy() == this) &&
                   !std::isfinite(each->KeptAbove());
        };
        // A stream's node draws more than its picture.
        placed = placed && std::ranges::none_of(pictures, [](const PaintedItem* each) {
                     return qobject_cast<const Stream*>(each) != nullptr;
                 });
        if (!std::ranges::all_of(pictures, free)) {
            // What holds a picture of a button at rest, as a `Still` does, hands it back once it
            // sees the button scaled, later in the same frame: the next frame looks again.
            plate = nullptr;
            restudy = true;
        } else if (!placed) {
            plate = nullptr;
        }
        for (std::size_t i = 1; plate && i < pictures.size(); ++i) {
            PictureNode::Rider& rider = riders.emplace_back();
            rider.image = pictures[i]->Painted().image;
            rider.place = pictures[i]->Painted().place;
            for (QQuickItem* up = pictures[i]; up != target; up = up->parentItem()) {
                rider.steps.insert(rider.steps.begin(), StepOf(*up));
            }
        }
    }
    if (carrier && carrier != plate) {
        carrier->SetCarried({});
    }
    if (plate) {
        plate->SetCarried(std::move(riders));
        pictures.erase(pictures.begin());
    } else {
        pictures.clear();
    }
    PaintedItem::HandOver(this, riding, pictures);
    carrier = plate;
}

void ScaleSteps::Settle() {
    if (!target || target->scale() == wanted) {
        return;
    }
    if (!HoldsStill()) {
        target->setScale(wanted);
    }
    if (!std::exchange(carrying, true)) {
        carriers.push_back(this);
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

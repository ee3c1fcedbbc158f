#include "app/view/TurnSteps.h"

#include "app/view/PaintedItem.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

void TurnSteps::SetTarget(QQuickItem* item) {
    if (item == target) {
        return;
    }
    if (auto* picture = qobject_cast<PaintedItem*>(target.data())) {
        picture->SetReach(-1);
    }
    target = item;
    emit targetChanged();
    Settle();
}

void TurnSteps::SetAngle(qreal angle) {
    if (angle == wanted) {
        return;
    }
    wanted = angle;
    emit angleChanged();
    Settle();
}

void TurnSteps::SetReach(qreal units) {
    if (units == reach) {
        return;
    }
    reach = units;
    emit reachChanged();
    Settle();
}

void TurnSteps::SetRepeats(int count) {
    count = std::max(count, 1);
    if (count == repeats) {
        return;
    }
    repeats = count;
    emit repeatsChanged();
    Settle();
}

int TurnSteps::StepsOfTurn() const {
    const QQuickWindow* window = target ? target->window() : nullptr;
    // Drawn otherwise, a turned picture may not be drawn again whole at each angle, and the
    // plain turn costs nothing more.
    if (!window || !target->isVisible() ||
        window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        return 0;
    }
    qreal units = reach;
    if (units < 0) {
        const QPointF origin = target->transformOriginPoint();
        const QRectF box = target->boundingRect();
        units = std::max(std::hypot(std::max(origin.x() - box.left(), box.right() - origin.x()),
                                    std::max(origin.y() - box.top(), box.bottom() - origin.y())),
                         0.0);
    }
    // The longest that a unit of the target becomes in the window, however it is turned.
    const QTransform toWindow =
        target->parentItem() ? target->parentItem()->itemTransform(nullptr, nullptr) : QTransform();
    const qreal stretch = std::max(std::hypot(toWindow.m11(), toWindow.m12()),
                                   std::hypot(toWindow.m21(), toWindow.m22()));
    const qreal rim = units * stretch * target->scale() * window->effectiveDevicePixelRatio();
    if (!(rim > 0) || !std::isfinite(rim)) {
        return 0;
    }
    const int steps = static_cast<int>(std::ceil(2 * std::numbers::pi * rim));
    return repeats * ((steps + repeats - 1) / repeats);
}

void TurnSteps::Settle() {
    if (!target) {
        return;
    }
    const int steps = StepsOfTurn();
    if (auto* picture = qobject_cast<PaintedItem*>(target)) {
        picture->SetReach(reach);
        // The angles of a repeat, which the turn comes back to in each.
        picture->SetKeptTurns(repeats > 1 && steps > 0 ? steps / repeats : 0);
    }
    qreal shown = wanted;
    if (steps > 0) {
        // Each step moves the rim by at most a pixel; the nearest is at most half of one away.
        const qreal step = 360.0 / steps;
        qreal nearest = std::round(wanted / step);
        if (repeats > 1) {
            // Counted in whole steps, the angles of each repeat are those of the first exactly.
            const qreal ofRepeat = steps / repeats;
            nearest -= ofRepeat * std::floor(nearest / ofRepeat);
        }
        shown = nearest * step;
    }
    if (shown != target->rotation()) {
        target->setRotation(shown);
    }
}

} // namespace app

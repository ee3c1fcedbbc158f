#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace app {

/// Turns an item as an animation asks, as a slow turn of rays does, but in software only in steps
/// that move its rim by a pixel of the window: a turned picture is resampled and drawn again whole,
/// with all that lies under and over it, so a turn slower than a pixel a frame then draws nothing
/// again in the frames between. The angle shown is the step nearest the one asked for, so the rim
/// stands at most half a pixel from where the plain turn would put it, and the steps divide a
/// whole turn evenly, so a turn that starts again from nothing goes on as smoothly.
class TurnSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY targetChanged)
    /// The angle that the animation asks for, in degrees.
    Q_PROPERTY(qreal angle READ Angle WRITE SetAngle NOTIFY angleChanged)
    /// How far from the target's origin of transforms it draws, in its own units; until set, as far
    /// as its farthest corner.
    Q_PROPERTY(qreal reach READ Reach WRITE SetReach NOTIFY reachChanged)
    /// How many times its target's picture repeats in a whole turn, as a sunburst's rays do: the
    /// steps then divide each repeat evenly and the angle shown stays within the first, so the
    /// turn comes back to the same few angles and the target keeps its pictures turned to them.
    Q_PROPERTY(int repeats READ Repeats WRITE SetRepeats NOTIFY repeatsChanged)
    /// What it holds: the animation of its angle.
    Q_PROPERTY(QQmlListProperty<QObject> data READ Data CONSTANT)

public:
    using QObject::QObject;

    QQuickItem* Target() const { return target; }
    void SetTarget(QQuickItem* item);
    qreal Angle() const { return wanted; }
    void SetAngle(qreal angle);
    qreal Reach() const { return reach; }
    void SetReach(qreal units);
    int Repeats() const { return repeats; }
    void SetRepeats(int count);
    QQmlListProperty<QObject> Data() { return {this, &held}; }

    /// How many steps a whole turn of the target takes in its window now; none where it takes
    /// every angle as asked.
    int StepsOfTurn() const;

signals:
    void targetChanged();
    void angleChanged();
    void reachChanged();
    void repeatsChanged();

private:
    void Settle();

    QPointer<QQuickItem> target;
    QList<QObject*> held;
    qreal wanted = 0;
    qreal reach = -1;
    int repeats = 1;
};

} // namespace app

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace app {

/// Scales an item as an animation asks, as a pulse does, but in software only in the frames where
/// one of its pictures would be drawn at another size or on another pixel: a pulse slower than a
/// pixel a frame then draws nothing again in the frames between. An item that holds anything but
/// pictures, or a picture that is turned or resampled in every frame, takes every step.
class ScaleSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQuickItem* target MEMBER target NOTIFY targetChanged)
    /// The scale that the animation asks for.
    Q_PROPERTY(qreal scale READ Scale WRITE SetScale NOTIFY scaleChanged)
    /// What it holds: the animation of its scale.
    Q_PROPERTY(QQmlListProperty<QObject> data READ Data CONSTANT)

public:
    explicit ScaleSteps(QObject* parent = nullptr);
    ~ScaleSteps() override;

    qreal Scale() const { return wanted; }
    QQmlListProperty<QObject> Data() { return {this, &held}; }
    void SetScale(qreal scale);

    /// Gives the items of that window the scale asked for, where their pictures show it; just
    /// before a frame is drawn, when their pictures have been painted.
    static void SettleIn(const QQuickWindow& window);

signals:
    void targetChanged();
    void scaleChanged();

private:
    /// Has the next frame settle it, unless it is already to.
    void Unsettle();
    void Settle();
    /// Whether the scale shown draws its pictures as the one asked for would.
    bool HoldsStill() const;

    QPointer<QQuickItem> target;
    QList<QObject*> held;
    qreal wanted = 1;
    QMetaObject::Connection watching;
    /// Whether it waits among those that the next frame settles.
    bool queued = false;
};

} // namespace app

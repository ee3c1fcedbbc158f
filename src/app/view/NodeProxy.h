#pragma once

#include "engine/Node.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace ui {
class Canvas;
}

namespace app {

class ListSlot;
class NodeListModel;

/// What QML sees of one node: a copy of its widget state, refreshed once a frame, and the way back
/// for input. A view that has no node holds the blank proxy, never null.
class NodeProxy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("proxies come from the bridge")
    Q_MOC_INCLUDE("app/view/NodeListModel.h")
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool exists MEMBER exists CONSTANT)
    Q_PROPERTY(QString view MEMBER view NOTIFY viewChanged)
    Q_PROPERTY(bool visible MEMBER visible NOTIFY visibleChanged)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(bool literal MEMBER literal NOTIFY lookChanged)
    Q_PROPERTY(QString sheet MEMBER sheet NOTIFY lookChanged)
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY lookChanged)
    Q_PROPERTY(bool colored MEMBER colored NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    /// A slider's share of its range, an animator's progress, or where a scroll view is wanted.
    Q_PROPERTY(qreal value MEMBER value NOTIFY valueChanged)
    Q_PROPERTY(QString state MEMBER state NOTIFY stateChanged)
    Q_PROPERTY(bool playing MEMBER playing NOTIFY stateChanged)
    Q_PROPERTY(app::NodeProxy* target READ Target NOTIFY targetChanged)
    // A map, declared as a variant because qmllint takes the keys of a map for unknown members.
    Q_PROPERTY(QVariant traits MEMBER traits NOTIFY traitsChanged)
    Q_PROPERTY(app::NodeListModel* children READ Children CONSTANT)
    Q_PROPERTY(bool modal MEMBER modal NOTIFY stackChanged)
    Q_PROPERTY(int order MEMBER order NOTIFY stackChanged)

public:
    explicit NodeProxy(engine::Node* node);
    static NodeProxy* Blank();

    /// The nearest node of that name below this one; "a/b" looks for b below a. Warns if none.
    Q_INVOKABLE app::NodeProxy* child(const QString& path);
    /// As `child`, for a part that may be missing: test `exists` on the result.
    Q_INVOKABLE app::NodeProxy* find(const QString& path);
    /// Where the node is drawn, in the coordinates of `other`; empty while it is not.
    Q_INVOKABLE QRectF rectIn(QQuickItem* other) const;

    Q_INVOKABLE void press();
    Q_INVOKABLE void release(bool inside);
    Q_INVOKABLE void drag(qreal fraction);
    Q_INVOKABLE void type(const QString& typed);

    engine::Node* Node() const { return node.Get(); }
    void Refresh();
    void PlaceWindow(bool shown, int place);

    const engine::Pose& Pose() const { return pose; }
    void Attach(QQuickItem* item);
    void Detach(QQuickItem* item) {
        items.removeAll(item);
        parkedAroundAt = std::numeric_limits<std::uint64_t>::max();
    }
    /// The visible item that shows the node, or for a shown node in a parked row, the item that
    /// would show it.
    QQuickItem* Item() const;
    /// Whether any view has asked for the node.
    bool IsClaimed() const { return claimed; }
    /// Gives QML a slider's value held while every item that shows it was parked, once one of
    /// them is no longer; false while all still are.
    bool DeliverHeldValue();

signals:
    void viewChanged();
    void visibleChanged();
    void textChanged();
    void lookChanged();
    void interactableChanged();
    void valueChanged();
    void stateChanged();
    void targetChanged();
    void traitsChanged();
    void stackChanged();
    void poseChanged();
    /// Particles were emitted.
    void burst(int count);
    void scrollRequested();

private:
    NodeProxy* Target() const;
    NodeListModel* Children();
    void RefreshWidget();
    /// Works out anew whether it and the proxies below it show, unless no node's flags have
    /// changed since it last did.
    void RefreshVisibility();
    /// Whether its node shows within its window: a hidden window keeps its contents as they
    /// were, so only the flags within it count.
    bool ShowsInWindow() const;
    /// Whether it has items and every one is hidden only by a parked row around it.
    bool OnlyParked() const;
    template <class T> void Set(T& field, const T& fresh, void (NodeProxy::*changed)());

    engine::Handle<engine::Node> node;
    engine::Handle<engine::Node> target;
    QList<QPointer<QQuickItem>> items;
    /// For each of `items`, the nearest parked slot above it, as found when the count of
    /// parkings was `parkedAroundAt`; an item's place in the rows does not change.
    mutable std::vector<const ListSlot*> parkedAround;
    mutable std::uint64_t parkedAroundAt = std::numeric_limits<std::uint64_t>::max();
    NodeListModel* children = nullptr;
    engine::Pose pose;
    /// What `view` and `traits` were made from.
    std::string readView;
    engine::TraitMap readTraits;
    QString name, view, text, sprite, state;
    QString sheet = "default";
    QColor color;
    QVariant traits = QVariantMap();
    qreal value = 0;
    int order = 0;
    std::int64_t emitted = -1;
    /// The engine's count of flag changes when `visible` was last worked out, for this proxy and
    /// every one below it within its window; none before that.
    std::uint64_t visibilityFlags = std::numeric_limits<std::uint64_t>::max();
    int scrollRequests = 0;
    bool exists;
    bool isWindow;
    /// Its node as a canvas, whose own switch hides what it holds; null if it is none.
    const ui::Canvas* canvas;
    bool visible = true, interactable = true;
    bool literal = false, colored = false, playing = false, modal = false, claimed = false;
    /// A slider's value has changed while its row was parked and waits to be shown.
    bool valueHeld = false;
};

} // namespace app

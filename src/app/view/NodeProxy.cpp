#include "app/view/NodeProxy.h"

#include "app/view/Bridge.h"
#include "app/view/ListSlot.h"
#include "app/view/NodeListModel.h"
#include "engine/Guard.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Window.h"

#include <QQmlEngine>

namespace app {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QVariantMap TraitsOf(const engine::Node& node) {
    QVariantMap map;
    for (const auto& [name, trait] : node.Traits()) {
        const auto* word = std::get_if<std::string>(&trait);
        const auto* flag = std::get_if<bool>(&trait);
        map[Text(name)] = word   ? QVariant(Text(*word))
                          : flag ? QVariant(*flag)
                                 : QVariant(std::get<double>(trait));
    }
    return map;
}

} // namespace

NodeProxy::NodeProxy(engine::Node* shown)
    : node(shown), name(shown ? Text(shown->NodeName()) : ""), exists(shown != nullptr),
      isWindow(dynamic_cast<ui::Window*>(shown) != nullptr),
      canvas(dynamic_cast<const ui::Canvas*>(shown)) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

NodeProxy* NodeProxy::Blank() {
    static NodeProxy blank(nullptr);
    return &blank;
}

NodeProxy* NodeProxy::find(const QString& path) {
    engine::Node* at = node.Get();
    for (const QString& step : path.split('/')) {
        at = at ? at->FindDescendant(step.toStdString()) : nullptr;
    }
    NodeProxy* found = Bridge::Instance().ProxyOf(at);
    found->claimed = true;
    return found;
}

NodeProxy* NodeProxy::child(const QString& path) {
    NodeProxy* found = find(path);
    if (node && !found->exists) {
        qWarning("%s has no widget \"%s\"", node->Path().c_str(), qPrintable(path));
    }
    return found;
}

void NodeProxy::Attach(QQuickItem* item) {
    if (exists) {
        claimed = true;
        items.removeAll(nullptr);
        items.append(item);
        parkedAroundAt = std::numeric_limits<std::uint64_t>::max();
        // A new item may show the node outside a parked row, where a held value is due now.
        if (valueHeld) {
            RefreshWidget();
        }
    }
}

bool NodeProxy::OnlyParked() const {
    // Asked in every frame for each bar whose value moves, most of them in parked rows, whose
    // items are seldom in the processor's caches: the walk up from each to its slot is made only
    // once the slots parked or the items have changed.
    if (parkedAroundAt != ListSlot::Parkings()) {
        parkedAroundAt = ListSlot::Parkings();
        parkedAround.clear();
        for (const auto& item : items) {
            parkedAround.push_back(item ? ListSlot::ParkedAround(*item) : nullptr);
        }
    }
    bool any = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const QQuickItem* item = items[i]) {
            if (!ListSlot::HoldsParked(*item, parkedAround[std::size_t(i)])) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

bool NodeProxy::DeliverHeldValue() {
    if (!node || !valueHeld) {
        return true;
    }
    if (OnlyParked()) {
        return false;
    }
    valueHeld = false;
    RefreshWidget();
    return true;
}

QQuickItem* NodeProxy::Item() const {
    QQuickItem* best = nullptr;
    for (const auto& item : items) {
        if (item && item->isVisible() && (!best || item->isAncestorOf(best))) {
            best = item;
        }
    }
    // A shown widget in a row that is parked out of sight is where it would be drawn.
    if (!best && visible) {
        for (const auto& item : items) {
            if (item && ListSlot::HoldsParked(*item) && (!best || item->isAncestorOf(best))) {
                best = item;
            }
        }
    }
    return best;
}

QRectF NodeProxy::rectIn(QQuickItem* other) const {
    const QQuickItem* item = Item();
    return item ? item->mapRectToItem(other, item->boundingRect()) : QRectF();
}

void NodeProxy::press() {
    if (auto* button = dynamic_cast<ui::Button*>(node.Get())) {
        button->Press();
    }
}

void NodeProxy::release(bool inside) {
    if (auto* button = dynamic_cast<ui::Button*>(node.Get())) {
        button->Release(inside);
    }
}

void NodeProxy::drag(qreal fraction) {
    if (auto* slider = dynamic_cast<ui::Slider*>(node.Get())) {
        engine::Guard([=] { slider->SetFraction(static_cast<float>(fraction)); });
    }
}

void NodeProxy::type(const QString& typed) {
    if (auto* input = dynamic_cast<ui::Input*>(node.Get())) {
        input->Type(typed.toStdString());
    }
}

NodeProxy* NodeProxy::Target() const {
    return Bridge::Instance().ProxyOf(target.Get());
}

NodeListModel* NodeProxy::Children() {
    if (!children) {
        children = new NodeListModel(this);
        children->FollowChildren(node.Get());
    }
    return children;
}

template <class T> void NodeProxy::Set(T& field, const T& fresh, void (NodeProxy::*changed)()) {
    if (!(field == fresh)) {
        field = fresh;
        emit(this->*changed)();
    }
}

void NodeProxy::Refresh() {
    if (!node) {
        return;
    }
    node->Watch();
    // Most changes touch neither, and their copies for QML are dear to make.
    if (node->View() != readView) {
        readView = node->View();
        Set(view, Text(readView), &NodeProxy::viewChanged);
    }
    if (!(node->Traits() == readTraits)) {
        readTraits = node->Traits();
        Set(traits, QVariant(TraitsOf(*node)), &NodeProxy::traitsChanged);
    }
    Set(pose, node->CurrentPose(), &NodeProxy::poseChanged);
    const engine::Color tint = pose.color.value_or(engine::Color{});
    Set(color, QColor::fromRgbF(tint.r, tint.g, tint.b, tint.a), &NodeProxy::lookChanged);
    Set(colored, pose.color.has_value(), &NodeProxy::lookChanged);
    RefreshWidget();
    RefreshVisibility();
    if (children) {
        children->FollowChildren(node.Get());
    }
}

void NodeProxy::RefreshWidget() {
    engine::Node* shown = node.Get();
    if (const auto* label = dynamic_cast<ui::Text*>(shown)) {
        Set(literal, label->IsLiteral(), &NodeProxy::lookChanged);
        Set(sheet, Text(label->SpriteSheet()), &NodeProxy::lookChanged);
        Set(text, Text(label->GetText()), &NodeProxy::textChanged);
        if (const auto* button = dynamic_cast<ui::Button*>(shown)) {
            Set(sprite, Text(button->Sprite()), &NodeProxy::lookChanged);
            Set(interactable, button->IsInteractable(), &NodeProxy::interactableChanged);
        }
    } else if (const auto* slider = dynamic_cast<ui::Slider*>(shown)) {
        // A bar in a parked row is not drawn, yet each change of its value would move it: the
        // change waits until its row is back, and is given before the row is painted.
        const qreal fresh = slider->Fraction();
        if (fresh != value && OnlyParked()) {
            if (!std::exchange(valueHeld, true)) {
                Bridge::Instance().HoldValue(this);
            }
        } else {
            valueHeld = false;
            Set(value, fresh, &NodeProxy::valueChanged);
        }
    } else if (const auto* image = dynamic_cast<ui::Image*>(shown)) {
        Set(sprite, Text(image->Sprite()), &NodeProxy::lookChanged);
        if (const auto* particles = dynamic_cast<ui::Particles*>(shown)) {
            Set(playing, particles->IsPlaying(), &NodeProxy::stateChanged);
            Set(target, particles->Target(), &NodeProxy::targetChanged);
            const std::int64_t before = std::exchange(emitted, particles->Emitted());
            if (before >= 0 && emitted > before) {
                emit burst(static_cast<int>(std::min<std::int64_t>(emitted - before, 1000)));
            }
        }
    } else if (const auto* animator = dynamic_cast<ui::Animator*>(shown)) {
        Set(value, qreal{animator->Progress()}, &NodeProxy::valueChanged);
        Set(state, Text(animator->State()), &NodeProxy::stateChanged);
    } else if (const auto* pointer = dynamic_cast<ui::Pointer*>(shown)) {
        Set(target, pointer->Target(), &NodeProxy::targetChanged);
    } else if (const auto* scroll = dynamic_cast<ui::ScrollView*>(shown)) {
        Set(value, qreal{scroll->WantedFraction()}, &NodeProxy::valueChanged);
        Set(target, scroll->WantedNode(), &NodeProxy::targetChanged);
        Set(scrollRequests, scroll->Requests(), &NodeProxy::scrollRequested);
    } else if (const auto* window = dynamic_cast<ui::Window*>(shown)) {
        Set(modal, window->IsModal(), &NodeProxy::stackChanged);
    }
}

bool NodeProxy::ShowsInWindow() const {
    const Bridge& bridge = Bridge::Instance();
    for (const engine::Node* at = node.Get(); at; at = at->Parent()) {
        // The nodes above have proxies too, which know what kind of node each is: cheaper to
        // look up than to ask the node.
        const NodeProxy* known = at == node.Get() ? this : bridge.ExistingProxyOf(*at);
        if (known ? known->isWindow : dynamic_cast<const ui::Window*>(at) != nullptr) {
            break;
        }
        const ui::Canvas* asCanvas = known ? known->canvas : dynamic_cast<const ui::Canvas*>(at);
        if (!at->IsActiveSelf() || (asCanvas && !asCanvas->IsEnabled())) {
            return false;
        }
    }
    return true;
}

void NodeProxy::RefreshVisibility() {
    // Whether a node shows follows from its own flags and those of the nodes above it alone,
    // which change in few frames, while its text or pose changes in most; working it out walks up
    // to the window and reads a proxy from the bridge's table for every node on the way. The
    // engine counts every change of a flag, so while the count stands, the answer here and those
    // below it, worked out with it, stand too.
    const std::uint64_t flags = engine::Node::FlagChanges();
    if (std::exchange(visibilityFlags, flags) == flags) {
        return;
    }
    if (!isWindow) {
        Set(visible, ShowsInWindow(), &NodeProxy::visibleChanged);
    }
    for (int i = 0; node && i < node->ChildCount(); ++i) {
        NodeProxy* below = Bridge::Instance().ExistingProxyOf(node->Child(i));
        if (below && !below->isWindow) {
            below->RefreshVisibility();
        }
    }
}

void NodeProxy::PlaceWindow(bool shown, int place) {
    Set(order, place, &NodeProxy::stackChanged);
    Set(visible, shown, &NodeProxy::visibleChanged);
}

} // namespace app

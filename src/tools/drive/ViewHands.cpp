/*
 * Carries out a script's taps, typing and pictures on a Qt window whose animations follow the
 * rig's clock. Each ended rig frame adds to unshownTime; Catch syncs the bridge, finishes pending
 * items and moves the animation clock by that sum. Actions aimed at a node go through Locate,
 * which settles the view, scrolls the item into sight and gives the place for the mouse events. An
 * action that cannot be done throws a Failure, while leftover English and widgets without a view
 * are only logged as faults.
 */
#include "tools/drive/ViewHands.h"

#include "app/view/Bridge.h"
#include "engine/ui/WindowStack.h"
#include "tools/rig/Untranslated.h"
#include "tools/rig/Widgets.h"

#include <QQmlEngine>
#include <QTest>
#include <fmt/ranges.h>

namespace drive {
namespace {

/// Nobody watches the frames between a script's lines, so the view follows only this often.
constexpr double viewInterval = 0.1;

void Report(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool harmless = type == QtDebugMsg || type == QtInfoMsg ||
                          message.startsWith("QStandardPaths") || message.startsWith("This plugin");
    engine::Log(harmless ? engine::LogLevel::Info : engine::LogLevel::Fault, message.toStdString());
}

void ScrollIntoView(QQuickItem& item) {
    // The walk goes outwards from the innermost flickable and maps the centre anew at each, since
    // scrolling an inner one has moved the item.
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable")) {
            continue;
        }
        const QPointF centre = item.mapToItem(around, item.boundingRect().center());
        if (around->boundingRect().adjusted(8, 8, -8, -8).contains(centre)) {
            continue;
        }
        const auto scroll = [around](const char* position, const char* extent, qreal at,
                                     qreal size) {
            // The centre is relative to the viewport, so adding the present position gives its
            // place in the content. With a view 400 high, content of 1000, position 100 and centre
            // 750, wanted is 650 but room is 600, so it stops at 600.
            const qreal room = std::max(0.0, around->property(extent).toReal() - size);
            const qreal wanted = around->property(position).toReal() + at - size / 2;
            around->setProperty(position, std::clamp(wanted, 0.0, room));
        };
        scroll("contentX", "contentWidth", centre.x(), around->width());
        scroll("contentY", "contentHeight", centre.y(), around->height());
    }
}

/// Logs a fault for each shown text below the item that holds English words in another language.
/// Texts of other players are shown literally and skipped.
void FindEnglish(const QQuickItem& item, const std::filesystem::path& picture) {
    if (!item.isVisible() || item.opacity() == 0) {
        return;
    }
    if (item.inherits("app::RichLabel") && !item.property("literal").toBool()) {
        const std::string text = item.property("text").toString().toStdString();
        if (const auto words = UntranslatedWords(text); !words.empty()) {
            engine::Log(engine::LogLevel::Fault,
                        fmt::format("English in {}: \"{}\" ({})", picture.string(), text,
                                    fmt::join(words, ", ")));
        }
    }
    for (const QQuickItem* child : item.childItems()) {
        FindEnglish(*child, picture);
    }
}

} // namespace

void ViewHands::VirtualTime::start() {
    // Set before the base class starts, so that elapsed() counts from zero: started at now = 12.5
    // it reads 0, and 500 once now is 13.
    began = now * 1000;
    QAnimationDriver::start();
}

ViewHands::ViewHands(Rig& rig, QSize size, std::filesystem::path shots) : shots(std::move(shots)) {
    window.ShowMainView();
    qInstallMessageHandler(Report);
    time.install();
    window.engine()->setIncubationController(&incubation);
    window.resize(size);
    window.show();
    window.requestActivate();
    rig.FrameEnded.Subscribe(this, [this, &rig] {
        // Frames of 0.03 s reach 0.12 on the fourth, and the view then moves by the whole 0.12,
        // not by the interval.
        if ((unshownTime += rig.frameLength) >= viewInterval) {
            Catch();
        }
    });
}

ViewHands::~ViewHands() {
    // Unloading the view while Report is still installed keeps warnings from its teardown in the
    // log.
    window.setSource({});
    qInstallMessageHandler(nullptr);
}

void ViewHands::Catch() {
    app::Bridge::Instance().Sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    while (incubation.incubatingObjectCount() > 0) {
        incubation.incubateFor(1000);
    }
    // Emptying the sum as it is taken lets Settle call Catch between frames without counting any
    // time twice.
    time.now += std::exchange(unshownTime, 0);
    time.advance();
    // Qt's processEvents does not delete objects passed to deleteLater, so that is asked for here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ViewHands::Settle() {
    Catch();
    QCoreApplication::processEvents();
}

QRectF ViewHands::Locate(engine::Node& node) {
    Settle();
    window.grabWindow(); // Lays the items out.
    QQuickItem* item = app::Bridge::Instance().ProxyOf(&node)->Item();
    if (!item) {
        throw Failure("no view shows " + node.Path());
    }
    ScrollIntoView(*item);
    const QRectF place = item->mapRectToScene(item->boundingRect());
    if (!QRectF({}, window.size()).contains(place.center())) {
        throw Failure(node.Path() + " is off the screen");
    }
    return place;
}

void ViewHands::Press(ui::Button& button) {
    pointer = Locate(button).center().toPoint();
    // Only the button's own signal proves that the press reached it and not something above it.
    // After this Failure the mouse button is still down, so the caller has to call Release, as
    // AutoPlayer::Tap does.
    bool arrived = false;
    const auto listening = button.Pressed.Subscribe(this, [&arrived] { arrived = true; });
    QTest::mousePress(&window, Qt::LeftButton, {}, pointer);
    button.Pressed.Unsubscribe(listening);
    if (!arrived) {
        throw Failure(button.Path() + " is covered");
    }
}

void ViewHands::Release() {
    QTest::mouseRelease(&window, Qt::LeftButton, {}, pointer);
}

void ViewHands::Click(QPointF place) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, place.toPoint());
}

void ViewHands::Drag(ui::Slider& slider, float fraction) {
    // One click stands in for the drag. The pixel cut from each side keeps fractions 0 and 1
    // within the slider: from 100 with width 202, the track runs from 101 to 301, and 0.25 clicks
    // at 151.
    const QRectF track = Locate(slider).adjusted(1, 0, -1, 0);
    Click({track.left() + track.width() * fraction, track.center().y()});
}

void ViewHands::Type(ui::Input& input, const std::string& text) {
    Click(Locate(input).center());
    // Selecting everything first makes the new text replace the old; a single key event then
    // carries all of it.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QKeyEvent keys(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromStdString(text));
    QCoreApplication::sendEvent(&window, &keys);
    if (input.GetText() != text) {
        throw Failure(input.Path() + " does not take the keys");
    }
}

void ViewHands::Escape() {
    QTest::keyClick(&window, Qt::Key_Escape);
}

void ViewHands::Capture(const std::filesystem::path& name) {
    const std::filesystem::path file = shots / name;
    Settle();
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // Qt picks the format from the file's suffix, so a name without one fails here.
    if (!window.grabWindow().save(QString::fromStdString(file))) {
        throw Failure("the picture cannot be written");
    }
    FindEnglish(*window.contentItem(), name);
    for (const ui::Widget* widget : engine::World::Current().Root().FindAll<ui::Widget>()) {
        const app::NodeProxy* proxy = app::Bridge::Instance().ExistingProxyOf(*widget);
        const ui::Window* around = ui::WindowOf(*widget);
        // What a window holds but hides may wait for its view until it first shows.
        const bool due = widget->IsShown() && (!around || around->IsShown());
        if (due && !(proxy && proxy->IsClaimed())) {
            engine::Log(engine::LogLevel::Fault, "no view shows " + widget->Path());
        }
    }
}

} // namespace drive

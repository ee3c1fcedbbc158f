#include "app/view/GameWindow.h"

#include "app/view/Bridge.h"
#include "app/view/PaintedItem.h"
#include "app/view/Sprites.h"
#include "app/view/TextLayout.h"
#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "platform/Services.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>

// Generated from the QML_ELEMENT classes.
void qml_register_types_Verdona();

namespace app {

void GameWindow::ChooseRenderer() {
    const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    if ((!hasGpu || QGuiApplication::platformName() == "offscreen") &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        setGraphicsApi(QSGRendererInterface::Software);
    }
}

GameWindow::GameWindow() {
    qml_register_types_Verdona();
    // The main view, and the toolkit's types that it imports, are read on the loader's thread,
    // for about 10 ms of which this thread would only wait; it sets the window and the typeface
    // up meanwhile, the latter as the first words of the loading screen would, and its owner
    // goes on with what needs no view. Set as the source, the view waits for the read begun.
    mainAhead = std::make_unique<QQmlComponent>(engine(), Bridge::Instance().viewUrl("Main"),
                                                QQmlComponent::Asynchronous);
    setTitle("Verdona Magnor");
    setIcon(QPixmap::fromImage(RenderSprite("icons/app", {128, 128})));
    setColor(QColor(0x1b, 0x12, 0x26));
    setResizeMode(SizeRootObjectToView);
    setMinimumSize(layoutSize / 2);
    resize(layoutSize);
    connect(this, &QQuickWindow::afterAnimating, [this] { PaintedItem::PaintInSight(*this); });
    connect(this, &QWindow::visibilityChanged, [this] { RefreshShowing(); });
    SetUpTypeface();
}

GameWindow::~GameWindow() = default;

void GameWindow::ShowMainView() {
    if (!mainAhead) {
        return;
    }
    setSource(mainAhead->url());
    mainAhead.reset();
    if (status() != Ready) {
        throw std::runtime_error("the interface cannot be loaded from " +
                                 source().toLocalFile().toStdString());
    }
}

void GameWindow::RefreshShowing() {
    if (rootObject()) {
        rootObject()->setVisible(isExposed() && visibility() != Minimized &&
                                 visibility() != Hidden);
    }
}

bool GameWindow::event(QEvent* event) {
    const bool running = platform::Services::Current() != nullptr;
    switch (event->type()) {
    case QEvent::Expose:
        RefreshShowing();
        [[fallthrough]];
    case QEvent::Resize:
        PaintedItem::SetDensity(
            devicePixelRatio() *
            std::min(qreal(width()) / layoutSize.width(), qreal(height()) / layoutSize.height()));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (running) {
            engine::World::Current().NotePointerDown();
        }
        break;
    case QEvent::KeyPress:
        if (running && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            engine::Shared<ui::WindowStack>().CloseTop();
            return true;
        }
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

} // namespace app

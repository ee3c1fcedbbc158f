#pragma once

#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"
#include "view/Desktop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickView>
#include <gtest/gtest.h>

#include <memory>

void qml_register_types_Verdona();

namespace app {

/// A window that shows one small scene written in QML, with the game's own types, for tests that
/// hold what the renderer draws to a plain way of drawing the same.
class SceneTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bench::StartQt();
        static const bool registered = (qml_register_types_Verdona(), true);
        (void)registered;
    }

    /// Shows that scene, the window sized to its root.
    void Load(const char* text) {
        QQmlComponent component(view.engine());
        component.setData(text, {});
        root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view.setContent({}, &component, root);
        view.resize(root->size().toSize());
    }

    QQuickView view;
    QQuickItem* root = nullptr;
};

/// A scene drawn frame after frame into one picture, as a window draws into what it shows: each
/// frame only where something changed since the last.
class Frames {
public:
    explicit Frames(const char* text) {
        QQmlComponent component(&engine);
        component.setData(text, {});
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        target = QImage(root->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&target));
        window.resize(target.size());
        window.contentItem()->setSize(target.size());
        // As the game's window paints its pictures, before anything else looks at them.
        QObject::connect(&window, &QQuickWindow::afterAnimating, &window,
                         [this] { PaintedItem::PaintInSight(window); });
        root->setParentItem(window.contentItem());
    }

    /// Fits the window and its picture to the root once a property has set its size anew, and draws
    /// the first frame whole.
    void Refit() {
        window.resize(root->size().toSize());
        target = QImage(root->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&target));
        window.contentItem()->setSize(target.size());
        Draw();
    }

    /// Draws the next frame, and gives what it drew over, in pixels.
    qint64 Draw() {
        control.polishItems();
        const qint64 before = PictureNode::SoFar().pixels;
        control.beginFrame();
        control.sync();
        control.render();
        control.endFrame();
        return PictureNode::SoFar().pixels - before;
    }

    QQmlEngine engine;
    QQuickRenderControl control;
    QQuickWindow window{&control};
    std::unique_ptr<QQuickItem> root;
    QImage target;
};

} // namespace app

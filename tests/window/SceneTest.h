#pragma once

#include "view/Desktop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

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

} // namespace app

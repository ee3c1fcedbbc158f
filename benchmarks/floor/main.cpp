#include "Floor.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

#include <iostream>

/// A bare Qt Quick window, started as the game is, for the benchmark of the game's start. It logs
/// once it has been drawn and runs until it is ended.
int main(int argc, char** argv) {
    // The renderer is the benchmark's choice, made in the environment for the game too.
    QGuiApplication application(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(540, 960);
    QQmlComponent component(view.engine());
    component.setData(bench::FloorView(bench::Floor::Bare), {});
    view.setContent({}, &component, component.create());
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] { std::cerr << bench::floorReadyMessage << std::endl; }, Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}

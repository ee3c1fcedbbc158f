#pragma once

#include <QQuickView>

#include <memory>

class QQmlComponent;

namespace app {

/// The portrait window. It draws the running world and passes input back; whoever owns it runs the
/// frames and calls `Bridge::Sync` after each.
class GameWindow : public QQuickView {
public:
    static constexpr QSize layoutSize{540, 960};

    /// Begins to read the main view on the loader's thread, and sets the typeface up meanwhile;
    /// until `ShowMainView`, this thread is free for work that needs neither.
    GameWindow();
    ~GameWindow() override;

    /// Waits for the main view begun at the making and sets it as the window's. Throws when the
    /// interface's files cannot be loaded.
    void ShowMainView();

    /// Without a real graphics card, drawing in software costs a tenth of emulated OpenGL.
    static void ChooseRenderer();

protected:
    bool event(QEvent* event) override;

private:
    /// Hides the items while the window cannot be seen, which stops their animations and drawing.
    void RefreshShowing();

    /// The main view as it is read, until it is the window's.
    std::unique_ptr<QQmlComponent> mainAhead;
};

} // namespace app

#pragma once

#include <QQuickView>

namespace app {

/// The portrait window. It draws the running world and passes input back; whoever owns it runs the
/// frames and calls `Bridge::Sync` after each.
class GameWindow : public QQuickView {
public:
    static constexpr QSize layoutSize{540, 960};

    /// Throws when the interface's files cannot be loaded.
    GameWindow();

    /// Without a real graphics card, drawing in software costs a tenth of emulated OpenGL.
    static void ChooseRenderer();

protected:
    bool event(QEvent* event) override;

private:
    /// Hides the items while the window cannot be seen, which stops their animations and drawing.
    void RefreshShowing();
};

} // namespace app

#pragma once

#include "app/view/GameWindow.h"
#include "tools/rig/Hands.h"
#include "tools/rig/Rig.h"

#include <QAnimationDriver>
#include <QQmlIncubator>

namespace drive {

/// Plays through the real window, whose animations run on the rig's time. Whatever Qt warns of is
/// logged as a fault.
class ViewHands : public Hands, private engine::Lifetime {
public:
    /// Pictures are named from the folder `shots`.
    ViewHands(Rig& rig, QSize size, std::filesystem::path shots);
    ~ViewHands() override;

    void Press(ui::Button& button) override;
    void Release() override;
    void Drag(ui::Slider& slider, float fraction) override;
    void Type(ui::Input& input, const std::string& text) override;
    void Escape() override;
    /// Fails if a widget of a window in the picture has no view, be it hidden at the moment.
    void Capture(const std::filesystem::path& name) override;
    void Settle() override;

private:
    class VirtualTime : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return qRound64(now * 1000 - began); }
        void start() override;
        double now = 0;

    private:
        double began = 0;
    };

    void Catch();
    /// Scrolls the node's item into view, as a player would, and gives its place in the window.
    QRectF Locate(engine::Node& node);
    void Click(QPointF place);

    std::filesystem::path shots;
    VirtualTime time;
    /// What the window would make between its frames on the wall clock's time, such as a list's
    /// rows out of sight, is made in each frame of the rig instead, so that a script finds it and
    /// its animations keep to the rig's time.
    QQmlIncubationController incubation;
    app::GameWindow window;
    double unshownTime = 0;
    QPoint pointer;
};

} // namespace drive

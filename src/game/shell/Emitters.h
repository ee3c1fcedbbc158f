#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <string>

namespace game {

/// A burst of icons with the cash-fly sound. A feature adds one where the burst starts and shows it
/// with `GameParticles`; those of a currency fly to its counter in the top bar.
class Emitter : public ui::Particles {
public:
    enum class Goal { None, Cash, Diamonds, Workers, Networth };

    explicit Emitter(std::string icon, Goal goal = Goal::None, int burstSize = 10);

    void Launch();
    void LaunchSilently();
    /// Moves the emitter from where its view puts it.
    void Reposition(engine::Vec2 position) { SetOffset(position); }

private:
    Goal goal;
    int burstSize;
};

class CashEmitter : public Emitter {
public:
    CashEmitter() : Emitter("resources/cash", Goal::Cash) {}
    void LaunchCash() { Launch(); }
};

class DiamondsEmitter : public Emitter {
public:
    DiamondsEmitter() : Emitter("resources/diamonds", Goal::Diamonds) {}
};

class WorkersEmitter : public Emitter {
public:
    WorkersEmitter() : Emitter("resources/workers", Goal::Workers) {}
    void LaunchWorkers() { Launch(); }
};

class NetworthEmitter : public Emitter {
public:
    NetworthEmitter() : Emitter("resources/networth", Goal::Networth, 6) {}
    void LaunchCash() { Launch(); }
};

/// Bursts from the middle of the screen, for gains that have no place of their own.
class ScreenBursts : public ui::Window {
public:
    ScreenBursts() : Window("shell/ScreenBursts", ui::Layer::Notice) {}

    CashEmitter& cashEmitter = Add<CashEmitter>("cashEmitter");
    DiamondsEmitter& diamondEmitter = Add<DiamondsEmitter>("diamondEmitter");
    WorkersEmitter& workersEmitter = Add<WorkersEmitter>("workersEmitter");
    NetworthEmitter& networthEmitter = Add<NetworthEmitter>("networthEmitter");
};

} // namespace game

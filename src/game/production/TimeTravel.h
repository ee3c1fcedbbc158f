#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Moves the whole economy forward by a used time travel and shows what it brought. The shop
/// enables this window while the item is being consumed.
class TimeTravel : public ui::Window {
public:
    TimeTravel();

    /// Raised first on every skip, with its seconds; the depot and the investments move on by it.
    engine::EventOf<double> OnTimeTravel;
    engine::Event TimeTravelGoClosed;

    void TimeTravelGo(double time);
    void CloseTimeTravelActive();

protected:
    void Start() override;

private:
    /// Stands in for the result until the skip has been made.
    ui::Image& travelling = Add<ui::Image>("travelling");
    engine::Node& result = Add("result");
    ui::Text& descriptionText = result.Add<ui::Text>("descriptionText");
    ui::Text& newWorkersText = result.Add<ui::Text>("newWorkersText");
    ui::Text& advisorText = result.Add<ui::Text>("advisorText");
    ui::Button& confirmButton = result.Add<ui::Button>("confirmButton");

    std::string timeGoneString;
    int lastGuess = 0;
};

} // namespace game

/*
 * Plays the part of an ad network by putting off each answer with `engine::Defer`. A placement
 * must be loaded after a successful initialization before it can be shown, and `Finish` ends the
 * show that `showing` holds.
 */
#include "platform/AdNetwork.h"

#include "engine/World.h"

namespace platform {
namespace {

bool UseUp(int& failures) {
    // With 2, two calls give true and the third false; the count stops at 0.
    return failures > 0 && failures-- > 0;
}

} // namespace

void AdNetwork::Initialize(engine::Owner owner, Done done, Failed failed) {
    engine::Defer(std::move(owner), [=, this] {
        initialized = !UseUp(initializeFailures);
        initialized ? done() : failed({"INTERNAL_ERROR", "The network did not answer."});
    });
}

void AdNetwork::Load(engine::Owner owner, const std::string& placement, Done done, Failed failed) {
    engine::Defer(std::move(owner), [=, this] {
        if (!initialized || UseUp(loadFailures)) {
            failed({"NO_FILL", "There is no video to show."});
            return;
        }
        loaded.insert(placement);
        done();
    });
}

void AdNetwork::Show(const std::string& placement, ShowListener listener) {
    showing = listener;
    engine::Defer(listener.owner, [=, this] {
        // The erase comes first, so a show that is made to fail uses up its video too.
        if (loaded.erase(placement) == 0 || UseUp(showFailures)) {
            showing = {};
            listener.failed({"NOT_READY", "The video cannot be shown."});
            return;
        }
        listener.started();
        ShowingChanged.Raise();
    });
}

void AdNetwork::Finish(AdCompletion completion) {
    // Cleared before the event, so that its listeners already find `IsShowing` false.
    const ShowListener listener = std::exchange(showing, {});
    ShowingChanged.Raise();
    engine::Defer(listener.owner, [=] { listener.completed(completion); });
}

} // namespace platform

#pragma once

#include "engine/Component.h"

#include <vector>

namespace game {

/// Takes the frame's steps of many components of one kind together, through `T::StepAll` and,
/// where `T` has late steps, `T::LateStepAll`: the frame loop's call of each one's own steps cost
/// as much as its work in most frames. Made just before them, it stands in the world's lists of
/// steps where they would stand, so that they take their steps at the same point of a frame and
/// in the same order.
template <class T> class StepsTogether : public engine::Component {
public:
    /// `members` is the owner's list, which must outlive this and not move.
    explicit StepsTogether(const std::vector<T*>& members) : members(members) {}

protected:
    void Update() override { T::StepAll(members); }
    void LateUpdate() override {
        if constexpr (requires { T::LateStepAll(members); }) {
            T::LateStepAll(members);
        } else {
            Component::LateUpdate();
        }
    }

private:
    const std::vector<T*>& members;
};

} // namespace game

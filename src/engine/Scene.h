#pragma once

#include <functional>
#include <string>

namespace engine {

class Node;

/// One feature's share of a scene. Defining one at namespace scope registers it; a scene's parts
/// are built in rising `order`, and only then do the creation steps run, in the same order.
struct ScenePart {
    ScenePart(std::string scene, int order, std::function<void(Node& root)> build);
};

bool SceneExists(const std::string& name);
void BuildScene(const std::string& name, Node& root);

/// A scene on its way. It replaces the running one at the end of a frame.
struct SceneLoad {
    std::string name;
    /// While false, the load waits at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

} // namespace engine

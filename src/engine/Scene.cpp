/*
 * Registers scene parts under their scene's name and builds a scene by running them on its root in
 * rising order.
 */
#include "engine/Scene.h"

#include <map>

namespace engine {
namespace {

auto& Scenes() {
    // Made on first use, so parts registered during static initialization find it ready.
    static std::map<std::string, std::multimap<int, std::function<void(Node&)>>> scenes;
    return scenes;
}

} // namespace

ScenePart::ScenePart(std::string scene, int order, std::function<void(Node&)> build) {
    Scenes()[std::move(scene)].emplace(order, std::move(build));
}

bool SceneExists(const std::string& name) {
    return Scenes().contains(name);
}

void BuildScene(const std::string& name, Node& root) {
    for (const auto& [order, build] : Scenes().at(name)) {
        build(root);
    }
}

} // namespace engine

/*
 * Builds trees of nodes from one stored description: once at construction for the prototype, then
 * afresh for each instantiation, which hands the new tree to the current scene.
 */
#include "engine/content/Template.h"

#include "engine/content/TreeBuilder.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {

// `m_prototype` must stay declared last, because Build() reads the three members before it.
Blueprint::Blueprint(ContentLibrary& library, std::string name, Json description)
    : m_library(library), m_name(std::move(name)), m_description(std::move(description)), m_prototype(Build()) {}

Node& Blueprint::Instantiate(Node* parent) const {
    return Scene::Current().Adopt(Build(), parent);
}

Node& Blueprint::Instantiate(Vec3 position, Quat rotation) const {
    std::unique_ptr<Node> tree = Build();
    tree->SetPose(position, rotation);
    return Scene::Current().Adopt(std::move(tree));
}

std::unique_ptr<Node> Blueprint::Build() const {
    return TreeBuilder::Build(m_library, m_name, m_description);
}

} // namespace Tervallo::inline Engine

/*
 * Turns a JSON description into a tree of nodes in phases that share one short-lived builder.
 * Nodes and components are created first and the components queued with their settings. Each
 * component then reads its settings, and may offer actions or ask for them by name. The wanted
 * names are matched against the offers once all reading is over, and OnLoaded() runs last.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/ContentLibrary.h"

#include <fmt/core.h>

namespace Tervallo::inline Engine {
namespace {

bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

} // namespace

std::unique_ptr<Node> TreeBuilder::Build(ContentLibrary& library, std::string name, const Json& description) {
    TreeBuilder builder(library);
    std::unique_ptr<Node> root = builder.MakeNode(std::move(name), description);
    for (const PendingComponent& pending : builder.m_components) {
        builder.ReadSettings(pending);
    }
    // Binding waits for the loop above because a component read early may want an action that a
    // later one offers.
    for (const WantedAction& wanted : builder.m_wanted) {
        builder.Bind(wanted);
    }
    for (const PendingComponent& pending : builder.m_components) {
        pending.settings->Blame([&pending] { pending.component->OnLoaded(); });
    }
    return root;
}

std::unique_ptr<Node> TreeBuilder::MakeNode(std::string name, const Json& description) {
    auto node = std::make_unique<Node>(std::move(name));
    const Setting::Owner owner{m_library, typeid(Node), node.get()};
    const Json* children = nullptr;
    for (const auto& [key, value] : description.AsObject()) {
        const Setting setting(value, owner, key);
        // A null value counts as absent, even under a key that would otherwise be refused.
        if (value.IsNull() || key == "note") {
            continue;
        }
        if (NamesComponent(key)) {
            std::unique_ptr<Component> component = m_library.Types().Create(key);
            setting.Expect(component != nullptr, "there is no such component class");
            // The queue keeps bare pointers: the node owns the component, and `value` lies inside
            // the description, which must stay alive until Build() returns.
            m_components.push_back({&node->Add(std::move(component)), &value});
        } else if (key == "children") {
            children = &value;
        } else if (key == "position") {
            Read(setting, node->m_localPosition);
        } else if (key == "rotation") {
            Read(setting, node->m_localRotation);
        } else if (key == "scale") {
            ReadUniform(setting, node->m_localScale);
        } else if (key == "active") {
            Read(setting, node->m_isActiveSelf);
        } else if (key == "tag") {
            Read(setting, node->m_tag);
        } else if (key == "layer") {
            Read(setting, node->m_layer);
        } else {
            setting.Fail("unknown key");
        }
    }
    // Last, wherever they were written: a parent's settings are read before its children's.
    if (children) {
        for (const auto& [childName, child] : children->AsObject()) {
            node->Attach(MakeNode(childName, child));
        }
    }
    return node;
}

void TreeBuilder::ReadSettings(const PendingComponent& pending) {
    Component& component = *pending.component;
    const Setting::Owner owner{m_library, typeid(component), &component.GetNode(), this};
    Settings settings(Setting(*pending.settings, owner));
    settings.Optional("enabled", component.m_isEnabled);
    pending.settings->Blame([&] { component.Declare(settings); });
    settings.RejectUnknownKeys();
}

void TreeBuilder::Offer(const Node& node, std::string_view name, Callback<> action) {
    m_offered.push_back({&node, std::string(name), std::move(action)});
}

void TreeBuilder::BindLater(const Setting& setting, Action& action) {
    const std::string& text = setting.Text();
    // Text such as "Door:Open" splits at the first colon into the path "Door" and the action
    // "Open". Without a colon the search starts at the setting's own node.
    const std::size_t colon = text.find(':');
    const bool hasPath = colon != std::string::npos;
    const Node* node = setting.GetOwner().node;
    if (hasPath) {
        node = &setting.Inner(Json(text.substr(0, colon)).PlacedAt(setting.Value())).FindNode();
    }
    // The action and the queued wish share this callback, so Bind() can fill it in later without
    // needing the action's own address.
    action.m_target = std::make_shared<Callback<>>();
    m_wanted.push_back({setting.Value(), node, !hasPath, hasPath ? text.substr(colon + 1) : text, action.m_target});
}

void TreeBuilder::Bind(const WantedAction& wanted) const {
    // With a path only the named node is tried. Without one the walk goes on through the
    // ancestors, so the nearest offer wins, and on one node the earliest.
    for (const Node* node = wanted.node; node; node = wanted.searchesUpwards ? node->Parent() : nullptr) {
        for (const OfferedAction& offered : m_offered) {
            if (offered.node == node && offered.name == wanted.name) {
                *wanted.target = offered.action;
                return;
            }
        }
    }
    wanted.place.Fail(fmt::format("nothing {} \"{}\" offers the action \"{}\"",
                                  wanted.searchesUpwards ? "on or above" : "on", wanted.node->Name(), wanted.name));
}

} // namespace Tervallo::inline Engine

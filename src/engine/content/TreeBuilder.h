// Makes one tree of nodes from a description that has no "from" or "copies" left in it.
// All nodes and components exist before any setting is read, so that references may point anywhere in the tree.
#pragma once

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

class TreeBuilder {
public:
    [[nodiscard]] static std::unique_ptr<Node> Build(ContentLibrary& library, std::string name,
                                                     const Json& description);

    void Offer(const Node& node, std::string_view name, Callback<> action);
    /// Points `action` at what the setting names, once every component has made its offers.
    void BindLater(const Setting& setting, Action& action);

private:
    struct PendingComponent {
        Component* component;
        const Json* settings;
    };
    struct OfferedAction {
        const Node* node;
        std::string name;
        Callback<> action;
    };
    struct WantedAction {
        Json place;
        const Node* node;
        bool searchesUpwards;
        std::string name;
        std::shared_ptr<Callback<>> target;
    };

    explicit TreeBuilder(ContentLibrary& library) : m_library(library) {}

    std::unique_ptr<Node> MakeNode(std::string name, const Json& description);
    void ReadSettings(const PendingComponent& pending);
    void Bind(const WantedAction& wanted) const;

    ContentLibrary& m_library;
    std::vector<PendingComponent> m_components;
    std::vector<OfferedAction> m_offered;
    std::vector<WantedAction> m_wanted;
};

} // namespace Tervallo::inline Engine

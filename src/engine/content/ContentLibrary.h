// The content folder: it reads each file once and owns the templates and assets made from them.
// Every fault in the content is a JsonError that names file, line and cause. docs/content.md describes the format.
#pragma once

#include "engine/content/Asset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Template.h"

#include <typeindex>

namespace Tervallo::inline Engine {

class ContentLibrary {
public:
    ContentLibrary(std::string folder, ComponentTypes types);
    ~ContentLibrary();

    /// The bytes of a file, by its path inside the folder. Throws std::runtime_error when it cannot be read.
    [[nodiscard]] std::string ReadFile(std::string_view path) const;

    /// The JSON of "folder/name" (the file folder/name.json) or of "folder/name#member".
    [[nodiscard]] const Json& Document(std::string_view name);

    [[nodiscard]] const Blueprint& GetBlueprint(const std::string& name);

    /// A new tree from a node description, not yet part of the scene.
    [[nodiscard]] std::unique_ptr<Node> Build(std::string name, const Json& description);

    [[nodiscard]] const ComponentTypes& Types() const { return m_types; }

private:
    friend class Setting;

    /// An asset is known by its class, and by its name or, when written in place, by the object that describes it.
    using AssetKey = std::tuple<std::type_index, const Json::Object*, std::string>;
    struct LoadedAsset {
        Json description; ///< Keeps the key's address taken.
        std::unique_ptr<Asset> asset;
    };

    /// Merges in every "from".
    [[nodiscard]] Json Expand(const Json& node);
    [[nodiscard]] const Json& ExpandedDocument(const std::string& name);
    /// Replaces every child that has "copies" by its copies.
    [[nodiscard]] Json Unroll(const Json& node);

    std::string m_folder;
    ComponentTypes m_types;
    std::map<std::string, Json, std::less<>> m_documents;
    // In these two, an empty entry is one still being made: asking for it again means that it contains itself.
    std::map<std::string, Json, std::less<>> m_expanded;
    std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> m_blueprints;
    std::map<AssetKey, LoadedAsset> m_assets;
};

} // namespace Tervallo::inline Engine

/*
 * Turns content files into blueprints and node trees, in stages. A name leads to a parsed
 * document, Expand merges in what its "from" refers to, Unroll then multiplies the children that
 * have "copies", and the result goes to a Blueprint or the TreeBuilder. Documents, expanded
 * documents and blueprints are each kept in a std::map, whose entries stay at their address as
 * others are added, so the references handed out remain valid.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/TreeBuilder.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

/// Far more than any file written by hand: a larger one is a slip, such as a recording saved in its place.
constexpr std::size_t LARGEST_FILE = std::size_t{1} << 20U;

/// The second of two equal keys would silently lose.
void RejectRepeatedKeys(const Json& value) {
    if (value.IsArray()) {
        std::ranges::for_each(value.AsArray(), RejectRepeatedKeys);
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject()) {
            // Find settles on one member for a key, so of two equal keys at least one has a
            // different address.
            if (value.Find(key) != &member) {
                member.Fail(fmt::format("\"{}\" is given twice", key));
            }
            RejectRepeatedKeys(member);
        }
    }
}

/// What the changes leave alone stays shared with the base, and with it the assets written there.
Json Merge(const Json& base, const Json& changes) {
    // Only two objects merge member by member. Anything else is replaced whole, lists and null
    // included: {"a": 1, "b": {"c": 2}} changed by {"b": {"c": null}} gives {"a": 1, "b": {"c":
    // null}}.
    if (!base.IsObject() || !changes.IsObject()) {
        return changes;
    }
    Json::Object members = base.AsObject();
    for (const auto& [key, value] : changes.AsObject()) {
        const auto existing = std::ranges::find(members, key, &Json::Member::key);
        if (existing == members.end()) {
            // New members go to the end, so inherited children keep their order and come first.
            members.push_back({key, value});
        } else {
            existing->value = Merge(existing->value, value);
        }
    }
    return Json(std::move(members)).PlacedAt(changes);
}

Json Without(const Json& object, std::string_view key) {
    Json::Object members = object.AsObject();
    std::erase_if(members, [key](const Json::Member& member) { return member.key == key; });
    return Json(std::move(members)).PlacedAt(object);
}

/// The node with each child replaced by whatever `rewrite` appends for it.
template <class Rewrite>
Json RewriteChildren(const Json& node, Rewrite rewrite) {
    Json::Object members = node.AsObject();
    for (auto& [key, value] : members) {
        // The callback may append nothing, one child or several for each child it is given, which
        // is how Unroll both drops and multiplies them.
        if (key == "children" && !value.IsNull()) {
            Json::Object children;
            for (const Json::Member& child : value.AsObject()) {
                rewrite(child, children);
            }
            value = Json(std::move(children)).PlacedAt(value);
        }
    }
    return Json(std::move(members)).PlacedAt(node);
}

/// Looks `name` up in `made`, where an empty entry marks one that is being made further up the stack.
template <class Map, class IsEmpty, class Make>
const typename Map::mapped_type& MakeOnce(Map& made, const std::string& name, IsEmpty isEmpty, Make make) {
    // The empty entry goes in before make runs. If A needs B and B needs A, the second request for
    // A finds it empty and throws, where it would otherwise recurse without end.
    const auto [entry, isNew] = made.try_emplace(name);
    if (isNew) {
        try {
            entry->second = make();
        } catch (...) {
            // A leftover empty entry would make the next request report that the name contains
            // itself, and hide the real fault.
            made.erase(entry);
            throw;
        }
    } else if (isEmpty(entry->second)) {
        throw std::runtime_error(fmt::format("\"{}\" contains itself", name));
    }
    return entry->second;
}

} // namespace

ContentLibrary::ContentLibrary(std::string folder, ComponentTypes types)
    : m_folder(std::move(folder)), m_types(std::move(types)) {}

// Members are destroyed in reverse order of declaration, which would take m_assets before
// m_blueprints.
ContentLibrary::~ContentLibrary() {
    // The prototypes point at assets.
    m_blueprints.clear();
}

std::string ContentLibrary::ReadFile(std::string_view path) const {
    const std::string fullPath = fmt::format("{}/{}", m_folder, path);
    // As the save is read: a pipe in its place would hold up the start, and a device could fill the memory.
    std::optional<std::string> bytes = Files::Read(fullPath, LARGEST_FILE);
    if (!bytes) {
        throw std::runtime_error(fullPath + " is missing");
    }
    if (bytes->empty()) {
        throw std::runtime_error(fullPath + " is empty");
    }
    return *std::move(bytes);
}

const Json& ContentLibrary::Document(std::string_view name) {
    const std::size_t hash = name.find('#');
    // For "shop/items#sword" the file is "shop/items" and the member "sword". Without a hash,
    // substr takes the whole name.
    const std::string_view file = name.substr(0, hash);
    auto found = m_documents.find(file);
    if (found == m_documents.end()) {
        const std::string path = fmt::format("{}.json", file);
        Json document = Json::Parse(ReadFile(path), fmt::format("{}/{}", m_folder, path));
        RejectRepeatedKeys(document);
        // Stored only once it has parsed and passed the check, so a faulty file leaves no entry
        // behind. The whole file is kept, and its members share one parse.
        found = m_documents.emplace(file, std::move(document)).first;
    }
    if (hash == std::string_view::npos) {
        return found->second;
    }
    const Json* member = found->second.Find(name.substr(hash + 1));
    if (!member) {
        throw std::runtime_error(fmt::format("{}.json has no member \"{}\"", file, name.substr(hash + 1)));
    }
    return *member;
}

const Blueprint& ContentLibrary::GetBlueprint(const std::string& name) {
    return *MakeOnce(m_blueprints, name, std::logical_not{}, [&] {
        // The root is named after the last part: "enemies/bat" and "enemies#bat" both give "bat".
        // With neither sign, npos + 1 wraps to 0 and the whole name is used.
        const std::string nodeName = name.substr(name.find_last_of("/#") + 1);
        return std::make_unique<Blueprint>(*this, nodeName, Unroll(ExpandedDocument(name)));
    });
}

std::unique_ptr<Node> ContentLibrary::Build(std::string name, const Json& description) {
    return TreeBuilder::Build(*this, std::move(name), Unroll(Expand(description)));
}

const Json& ContentLibrary::ExpandedDocument(const std::string& name) {
    // Kept expanded but not unrolled. A file built on this one addresses a child by its written
    // key, such as "Coin"; after unrolling there would be only "Coin1" and "Coin2", and the change
    // would add a third child.
    return MakeOnce(m_expanded, name, std::mem_fn(&Json::IsNull), [&] { return Expand(Document(name)); });
}

Json ContentLibrary::Expand(const Json& node) {
    Json own = RewriteChildren(node, [this](const Json::Member& child, Json::Object& children) {
        // A null child has to survive until Merge, where it overrides the inherited child of that
        // name. Unroll then leaves it out.
        children.push_back({child.key, child.value.IsNull() ? child.value : Expand(child.value)});
    });
    const Json* from = node.Find("from");
    if (!from) {
        return own;
    }
    // The base comes back fully expanded, so chains of "from" resolve from the far end and the
    // nearest file wins.
    return Merge(from->Blame([&] { return ExpandedDocument(from->AsText()); }), Without(own, "from"));
}

Json ContentLibrary::Unroll(const Json& node) {
    return RewriteChildren(node, [this](const Json::Member& child, Json::Object& children) {
        if (child.value.IsNull()) {
            return;
        }
        const Json* copies = child.value.Find("copies");
        if (!copies || copies->IsNull()) {
            children.push_back({child.key, Unroll(child.value)});
            return;
        }
        const Json original = Without(child.value, "copies");
        // Copies count from 1: "Coin" with "copies": [[0, 0], [16, 0]] becomes "Coin1" and
        // "Coin2", and no plain "Coin" remains. An empty list leaves no child at all.
        int number = 0;
        for (const Json& copy : copies->AsArray()) {
            // A bare list is short for an object with only a position. Other copies are expanded
            // here because Expand descends into "children" alone and has not touched them.
            const Json changes = copy.IsArray() ? Json(Json::Object{{"position", copy}}).PlacedAt(copy) : Expand(copy);
            children.push_back({fmt::format("{}{}", child.key, ++number), Unroll(Merge(original, changes))});
        }
    });
}

} // namespace Tervallo::inline Engine

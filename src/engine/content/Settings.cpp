/*
 * Turns single JSON values into typed members, and stops the load with a message that says whose
 * setting was wrong. A Settings object stands for one JSON object: Declare asks it for keys, each
 * found value goes to the Read overload for its type, and RejectUnknownKeys afterwards reports
 * what was never asked for. A Setting carries the value together with its owner, through which
 * paths, blueprints, assets and actions are resolved. Both hold references, so the JSON and the
 * owner must outlive them.
 */
#include "engine/content/Settings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TreeBuilder.h"

#include <fmt/core.h>

#include <cmath>

namespace Tervallo::inline Engine {
namespace {

/// Far beyond anything authored, and small enough that products of a few such numbers still fit a float.
constexpr double LARGEST_NUMBER = 1e7;

// Returns null when a name is not found or ".." climbs above the root.
Node* FollowPath(Node& start, std::string_view path) {
    Node* node = &start;
    bool isFirstName = true;
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            // Only the first name is searched for upwards, through the parents until one has such
            // a child. In "Door/Lock", Door may hang under any ancestor, but Lock must be a child
            // of that Door. A leading "." or ".." counts as the first name, so "./Door" looks
            // among the node's own children only.
            while (isFirstName && !node->FindChild(name) && node->Parent()) {
                node = node->Parent();
            }
            node = node->FindChild(name);
        }
        if (!node) {
            return nullptr;
        }
        isFirstName = false;
    }
    return node;
}

const Json& NamedDocument(const Setting& setting) {
    // The lambda returns a pointer because its deduced return type would drop a reference and copy
    // the document.
    return *setting.Value().Blame([&] { return &setting.GetOwner().library.Document(setting.Text()); });
}

/// Fills `numbers` from a list of `least` or more numbers, and returns how many there were.
std::size_t ReadNumbers(const Setting& setting, std::span<float> numbers, std::size_t least, const char* expected) {
    setting.Expect(setting.Value().IsArray(), expected);
    const Json::Array& elements = setting.Elements();
    // The size of the span is the upper limit. Entries past the returned count are left as the
    // caller set them.
    setting.Expect(elements.size() >= least && elements.size() <= numbers.size(), expected);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Goes through the float overload, so each element may also name a number in another file
        // and is held to the same limit.
        Read(setting.Inner(elements[i]), numbers[i]);
    }
    return elements.size();
}

/// A list only: one number would silently stand for every part, which is right only for a uniform scale.
Vec3 ReadVector(const Setting& setting, std::size_t dimensions, const char* expected) {
    // The zeros stand in for what the list omits: [4, 5] read with three dimensions gives (4, 5,
    // 0). With two dimensions, [4, 5, 6] is refused.
    std::array<float, 3> numbers{};
    ReadNumbers(setting, std::span(numbers).first(dimensions), 2, expected);
    return {numbers[0], numbers[1], numbers[2]};
}

template <class Vector>
void ReadUniformVector(const Setting& setting, Vector& value, const char* expected) {
    // Only a literal number counts as uniform. A text that names one falls through to ReadVector,
    // which wants a list.
    if (setting.Value().IsNumber()) {
        float number = 0;
        Read(setting, number);
        value = Vector(number);
    } else {
        value = Vector(ReadVector(setting, static_cast<std::size_t>(Vector::length()), expected));
    }
}

} // namespace

void Setting::Fail(std::string_view problem) const {
    std::string where = TypeName(m_owner.type);
    // A component reads as Coin on "Chest", while a node's own settings, read without a builder,
    // put the name straight after the type.
    if (m_owner.node) {
        where += fmt::format("{} \"{}\"", m_owner.builder ? " on" : "", m_owner.node->Name());
    }
    if (!m_key.empty()) {
        where += fmt::format(", {}", m_key);
    }
    m_value.Fail(fmt::format("{}: {}", where, problem));
}

const std::string& Setting::Text() const {
    Expect(m_value.IsText(), "expected a text");
    return m_value.AsText();
}

const Json::Array& Setting::Elements() const {
    Expect(m_value.IsArray(), "expected a list");
    return m_value.AsArray();
}

Node& Setting::FindNode() const {
    Expect(m_owner.node != nullptr, "only a component can refer to a node");
    Node* node = FollowPath(*m_owner.node, Text());
    if (!node) {
        Fail(fmt::format("there is no node \"{}\"", Text()));
    }
    return *node;
}

std::vector<Node*> Setting::FindNodes() const {
    const std::string& path = Text();
    if (!path.ends_with('*')) {
        return {&FindNode()};
    }
    const std::size_t slash = path.rfind('/');
    const bool hasParent = slash != std::string::npos;
    // Needs a name of its own, since the Setting made from it below keeps only a reference. It
    // takes the place of the original value, so a fault in the parent path points there.
    const Json parentPath = Json(hasParent ? path.substr(0, slash) : ".").PlacedAt(m_value);
    const std::string_view prefix(path.begin() + (hasParent ? slash + 1 : 0), path.end() - 1);
    std::vector<Node*> nodes;
    for (const auto& child : Inner(parentPath).FindNode().Children()) {
        if (child->Name().starts_with(prefix)) {
            nodes.push_back(child.get());
        }
    }
    return nodes;
}

const Blueprint& Setting::FindBlueprint() const {
    return *m_value.Blame([this] { return &m_owner.library.GetBlueprint(Text()); });
}

Asset& Setting::FindAsset(const std::type_info& type, std::unique_ptr<Asset> (*make)()) const {
    ContentLibrary& library = m_owner.library;
    // Copying a Json shares its object, so everyone who names the same document arrives at the
    // same address, and with it at the same asset.
    const Json description = m_value.IsText() ? NamedDocument(*this) : m_value;
    Expect(description.IsObject(), "expected an object, or the name of one");

    // The class is part of the key: one object read as two asset classes gives two assets.
    const auto [entry, isNew] = library.m_assets.try_emplace({type, &description.AsObject(), {}});
    ContentLibrary::LoadedAsset& loaded = entry->second;
    if (!isNew) {
        // An entry without an asset is still being read further up the stack, so the description
        // has led back to itself.
        Expect(loaded.asset != nullptr, "the asset contains itself");
        return *loaded.asset;
    }
    try {
        std::unique_ptr<Asset> asset = make();
        // With no node and no builder, an asset that declares a node path, an action or an offer
        // fails with a message.
        const Owner owner{library, type};
        description.Blame([&] { Read(Setting(description, owner), *asset); });
        // Filled in only after the read has succeeded. The stored description keeps the object
        // alive, so its address cannot pass to another object while it serves as a key.
        loaded = {description, std::move(asset)};
    } catch (...) {
        // Otherwise a later request would find the empty entry and report that the asset contains
        // itself.
        library.m_assets.erase(entry);
        throw;
    }
    return *loaded.asset;
}

Asset& Setting::FindAsset(const std::type_info& type,
                          std::unique_ptr<Asset> (*load)(const ContentLibrary&, const std::string&)) const {
    // Keyed by name, with no object. If load throws, the entry stays without an asset and the next
    // request loads again.
    std::unique_ptr<Asset>& asset = m_owner.library.m_assets[{type, nullptr, Text()}].asset;
    if (!asset) {
        asset = m_value.Blame([&] { return load(m_owner.library, Text()); });
    }
    return *asset;
}

Settings::Settings(const Setting& object) : m_object(object) {
    object.Expect(object.Value().IsObject(), "expected an object");
    // One flag for each member, in the order of the JSON object; Take and RejectUnknownKeys rely
    // on the same indices.
    m_isTaken.resize(object.Value().AsObject().size());
}

// Null counts as absent, so a file can undo an inherited setting with null and get the default
// back. Asking here does not mark the key as taken.
bool Settings::Has(std::string_view key) const {
    const Json* value = m_object.Value().Find(key);
    return value && !value->IsNull();
}

void Settings::Check(bool condition, std::string_view key, std::string_view problem) const {
    if (!condition) {
        const Json& object = m_object.Value();
        // Points at the value when there is one. A missing key has no place of its own, so the
        // enclosing object is blamed.
        Setting(Has(key) ? object[key] : object, m_object.GetOwner(), key).Fail(problem);
    }
}

void Settings::Offer(std::string_view name, Callback<> action) {
    const Setting::Owner& owner = m_object.GetOwner();
    m_object.Expect(owner.builder != nullptr, "only a component can offer an action");
    owner.builder->Offer(*owner.node, name, std::move(action));
}

void Settings::RejectUnknownKeys() const {
    const Json::Object& members = m_object.Value().AsObject();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& [key, value] = members[i];
        // A key is known only if Take has handed it out, so this has to run after Declare. Null
        // values pass, as does "note", which leaves room for a remark in any object.
        Check(m_isTaken[i] || value.IsNull() || key == "note", key, "unknown setting");
    }
}

// The one place that marks a key as known. For a missing or null value it returns null, and
// Optional then leaves the member at its default.
const Json* Settings::Take(std::string_view key) {
    const Json::Object& members = m_object.Value().AsObject();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key == key && !members[i].value.IsNull()) {
            m_isTaken[i] = true;
            return &members[i].value;
        }
    }
    return nullptr;
}

void Read(const Setting& setting, bool& value) {
    setting.Expect(setting.Value().IsBool(), "expected true or false");
    value = setting.Value().AsBool();
}

void Read(const Setting& setting, int& value) {
    setting.Expect(setting.Value().IsInt(), "expected a whole number");
    value = setting.Value().AsInt();
}

void Read(const Setting& setting, float& value) {
    // A text such as "balance/shop#price" stands for the number in that document. The search
    // starts at the second character, so a text whose only hash comes first, like a color, is not
    // taken for a name. The lookup goes one step: if the target is itself a text, the load stops.
    const bool namesMember = setting.Value().IsText() && setting.Text().find('#', 1) != std::string::npos;
    const Json& number = namesMember ? NamedDocument(setting) : setting.Value();
    setting.Expect(number.IsNumber(), "expected a number");
    setting.Expect(std::abs(number.AsNumber()) <= LARGEST_NUMBER, "the number is too large");
    value = static_cast<float>(number.AsNumber());
}

void Read(const Setting& setting, std::string& value) {
    value = setting.Text();
}

void Read(const Setting& setting, Vec2& value) {
    value = ReadVector(setting, 2, "expected [x, y]");
}

void Read(const Setting& setting, Vec3& value) {
    value = ReadVector(setting, 3, "expected [x, y] or [x, y, z]");
}

void ReadUniform(const Setting& setting, Vec2& value) {
    ReadUniformVector(setting, value, "expected one number, or [x, y]");
}

void ReadUniform(const Setting& setting, Vec3& value) {
    ReadUniformVector(setting, value, "expected one number, or [x, y] or [x, y, z]");
}

void Read(const Setting& setting, Quat& value) {
    if (setting.Value().IsNumber()) {
        float degrees = 0;
        Read(setting, degrees);
        // A single number is the usual case in two dimensions: 90 is a quarter turn about z.
        value = RotationAbout(AXIS_Z, degrees);
    } else {
        value = RotationFromEuler(ReadVector(setting, 3, "expected degrees about z, or [x, y, z]"));
    }
}

void Read(const Setting& setting, Color& value) {
    constexpr const char* EXPECTED = R"(expected "#RRGGBB" or "#RRGGBBAA")";
    // Checked before Text is called, so that a number here gets the message about the format and
    // not just "expected a text".
    setting.Expect(setting.Value().IsText(), EXPECTED);
    const std::optional<Color> color = Color::Parse(setting.Text());
    setting.Expect(color.has_value(), EXPECTED);
    value = *color;
}

void Read(const Setting& setting, Curve& value) {
    std::vector<Curve::Key> keys;
    for (const Json& element : setting.Elements()) {
        std::array<float, 4> numbers{};
        const std::size_t count =
            ReadNumbers(setting.Inner(element), numbers, 2, "expected [time, value] and up to two slopes");
        // The count tells a slope of 0 from one that was left out, which the zeroed array cannot.
        // [0, 1, 0] passes a first slope of 0 and no second one.
        const auto given = [&](std::size_t i) { return i < count ? std::optional(numbers[i]) : std::nullopt; };
        keys.push_back({numbers[0], numbers[1], given(2), given(3)});
    }
    // Must come before the Curve is made, so that an empty list gets this message.
    setting.Expect(!keys.empty(), "a curve needs a key");
    value = setting.Value().Blame([&] { return Curve(std::move(keys)); });
}

void Read(const Setting& setting, Action& value) {
    TreeBuilder* builder = setting.GetOwner().builder;
    // Assets and values read through ReadContent have no builder, so an Action in them stops the
    // load.
    setting.Expect(builder != nullptr, "only a component can name an action");
    builder->BindLater(setting, value);
}

} // namespace Tervallo::inline Engine

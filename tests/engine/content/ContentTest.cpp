/*
 * Loads small JSON templates into a scene and checks how settings reach components: inheritance,
 * overrides, named values, shared assets and references between nodes. Paint and Gadget are an
 * asset and a component made for this, whose Declare methods tie JSON keys to fields. The last
 * test feeds in faulty templates and compares the errors.
 */
#include "engine/content/Settings.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using testing::HasSubstr;

enum class Flavour { Sweet, Sour };
// Gives the values the names by which JSON selects them, which are also the ones an error lists:
// "is not one of: Sweet Sour".
TERVALLO_ENUM_NAMES(Flavour, Sweet, Sour)

struct Paint final : Asset {
    void Declare(Settings& settings) override {
        settings.Required("color", color);
        settings.Optional("primer", primer);
    }

    Color color;
    // Lets one paint refer to another, and so also to itself, as "deep" does in the test of
    // faults.
    const Paint* primer = nullptr;
};

// Has a setting of each kind that the tests need. The key "friend" fills `companion`, as the word
// is reserved in C++.
struct Gadget final : Component {
    void Declare(Settings& settings) override {
        settings.Optional("count", count);
        settings.Optional("flavour", flavour);
        settings.Optional("paint", paint);
        settings.Optional("friend", companion);
        settings.Optional("crowd", crowd);
        settings.Optional("spare", spare);
        settings.Optional("action", action);
        settings.OptionalNotNegative("reach", reach);
        // Makes the method available to actions in JSON by name. "..:Count" on a child runs it on
        // the parent's gadget.
        settings.Offer("Count", [this] { ++count; });
    }

    int count = 1;
    Flavour flavour = Flavour::Sweet;
    const Paint* paint = nullptr;
    Handle<Gadget> companion;
    std::vector<Handle<Node>> crowd;
    Template<Gadget> spare;
    Action action;
    Vec2 reach{};
};

class Content : public SceneTest {
protected:
    Content() {
        // The class has to be known before a template that names it is loaded; otherwise the load
        // fails with "there is no such component class".
        types.Add<Gadget>();
        WriteContent("base", R"({
            "Gadget": {"count": 5, "flavour": "Sour", "friend": "Inner", "paint": {"color": "#FF0000"}},
            "children": {"Inner": {"Gadget": {"action": "..:Count"}}, "Unwanted": {}}})");
    }
};

TEST_F(Content, ATemplateStartsFromAnotherAndOverridesIt) {
    Node& root = Spawn(R"({
        "from": "base",
        "Gadget": {"count": 6, "crowd": ["Inner/*"]},
        "children": {"Unwanted": null, "Inner": {"children": {"Peg": {"tag": "PEG", "copies": [[1, 2], {"tag": "LAST"}]}}}}})");
    const auto& gadget = root.Require<Gadget>();
    EXPECT_EQ(gadget.count, 6);
    // Not mentioned in the derived template, so it comes from "base", although the count beside it
    // was overridden.
    EXPECT_EQ(gadget.flavour, Flavour::Sour);
    EXPECT_EQ(root.FindChild("Unwanted"), nullptr);
    ASSERT_EQ(gadget.crowd.size(), 2U);
    EXPECT_EQ(gadget.crowd[0]->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(gadget.crowd[0]->Tag(), "PEG");
    EXPECT_EQ(gadget.crowd[1]->Tag(), "LAST");
}

TEST_F(Content, ANumberCanBeWrittenOnceAndNamed) {
    WriteContent("levels", R"({"sea": -2.5})");
    // The part before # names the content file, the part after it a member of that file.
    EXPECT_EQ(Spawn(R"({"position": [1, "levels#sea"]})").Position(), Vec3(1, -2.5F, 0));
}

TEST_F(Content, OneNumberIsAUniformScaleOrATurnAboutZ) {
    const Node& node = Spawn(R"({"scale": 2, "rotation": 90})");
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    EXPECT_NEAR(AngleAboutZ(node.LocalRotation()), 90, 1e-4);
}

TEST_F(Content, InstancesShareAssetsButReferOnlyToTheirOwnNodes) {
    const Template<Gadget> spare = Spawn(R"({"Gadget": {"spare": "base"}})").Require<Gadget>().spare;
    EXPECT_EQ(spare->count, 5);
    // Only the spawned node itself: holding a template, and even reading its count, puts none of
    // its nodes into the scene.
    EXPECT_EQ(Scene::Current().NodeCount(), 1);

    const Gadget& first = spare.Instantiate();
    const Gadget& second = spare.Instantiate();
    // Runs Count through the Inner node of the second instance, so only that instance's root goes
    // from 5 to 6. Had the references been shared, the first would have changed.
    second.companion->action();
    EXPECT_EQ(first.count, 5);
    EXPECT_EQ(second.count, 6);
    // Compares pointers: the paint is one object, not two equal ones.
    EXPECT_EQ(first.paint, second.paint);
}

TEST_F(Content, EveryFaultNamesItsPlaceAndCauseAndAddsNothingToTheScene) {
    // Three ways for content to contain itself: through a child, through a template setting and,
    // in "paints#deep", through an asset. Each must end in an error instead of endless loading.
    WriteContent("loop", R"({"children": {"Again": {"from": "loop"}}})");
    WriteContent("nest", R"({"Gadget": {"spare": "nest"}})");
    WriteContent("twice", "{\"tag\": \"A\",\n \"tag\": \"B\"}");
    WriteContent("paints",
                 "{\n\"bad\": {\"color\": \"red\"}, \"deep\": {\"color\": \"#000000\", \"primer\": \"paints#deep\"}}");
    // Pairs of a template and a part of its error. The line breaks in the texts are deliberate:
    // "cuont" stands on the second line, so its message has to begin with test:2. Faults in
    // another file name that file and its line.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"Gadget\": {\n\"cuont\": 2\n}}", R"(test:2: Gadget on "Test", cuont: unknown setting)"},
        {R"({"Gadget": {"count": 1.5}})", "count: expected a whole number"},
        {R"({"Gadget": {"reach": [1, -1]}})", "reach: must not be negative"},
        {R"({"Gadget": {"flavour": "Salty"}})", "is not one of: Sweet Sour"},
        {R"({"Gadget": {"friend": "Nobody"}})", R"(there is no node "Nobody")"},
        {R"({"Gadget": {"friend": "Bare"}, "children": {"Bare": {}}})", R"("Bare" has no Gadget)"},
        {R"({"Gadget": {"action": "Explode"}})", R"(offers the action "Explode")"},
        {R"({"Gadget": {"paint": {}}})", "Paint, color: is missing"},
        {R"({"Gadget": {"paint": "paints#bad"}})", "paints.json:2: Paint, color: expected"},
        {R"({"Gadget": {"paint": "paints#none"}})", R"(test:1: paints.json has no member "none")"},
        {R"({"Gadget": {"paint": "paints#deep"}})", "contains itself"},
        {R"({"Gadget": {"spare": "nowhere"}})", "nowhere.json is missing"},
        {R"({"Gadget": {"spare": "nest"}})", R"(nest.json:1: "nest" contains itself)"},
        {R"({"position": [0, "paints#bad"]})", "position: expected a number"},
        {R"({"Gizmo": {}})", "Gizmo: there is no such component class"},
        {R"({"positon": [0, 0]})", "positon: unknown key"},
        {R"({"position": [1e300, 0]})", "too large"},
        {R"({"position": 16})", "position: expected [x, y] or [x, y, z]"},
        {R"({"Gadget": {"paint": {"color": 1}}})", R"(color: expected "#RRGGBB" or "#RRGGBBAA")"},
        {R"({"from": "loop"})", R"(loop.json:1: "loop" contains itself)"},
        {R"({"from": "twice"})", R"(twice.json:2: "tag" is given twice)"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT(LoadError(json), HasSubstr(message)) << json;
    }
    // Counted after all the failures, so a single node left behind by any of them shows.
    EXPECT_EQ(Scene::Current().NodeCount(), 0);
}

} // namespace
} // namespace Tervallo::Testing

/*
 * Builds one small scene with active and inactive branches and checks the different ways to look
 * things up in it. GameObject::Find and the tag searches pass over inactive objects, while
 * FindChild, called on a known object, reaches them too. The registry counts live components by
 * type and follows activation and destruction. Results are mostly compared as full paths, because
 * several objects share a name.
 */
#include "engine/EngineHarness.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace enginetest {
namespace {

// Canvas
//   Panel_Main             Button_Play/Text
//   Panel_Shop (inactive)  Button_Buy
//   List                   Item, Item/Price, Hidden (inactive)/Price
// Garage (kept across loads)/Cars
class Finding : public EngineTest
{
protected:
    void SetUp() override
    {
        engine::GameObject& canvas = Make("Canvas");
        Make("Text", &Make("Button_Play", &Make("Panel_Main", &canvas)));
        engine::GameObject& shop = Make("Panel_Shop", &canvas);
        Make("Button_Buy", &shop);
        // Turned off after its child was added; Button_Buy is never switched off itself and is
        // hidden only through its parent.
        shop.SetActive(false);
        engine::GameObject& list = Make("List", &canvas);
        Make("Item", &list);
        // The first Item has no children and this one has a Price, so a path search must not give
        // up at the first object whose name fits.
        Make("Price", &Make("Item", &list));
        engine::GameObject& hidden = Make("Hidden", &list);
        Make("Price", &hidden);
        hidden.SetActive(false);
        engine::GameObject& garage = Make("Garage");
        Make("Cars", &garage);
        engine::DontDestroyOnLoad(garage);
    }
    // Walks up through the parents and puts each name in front, so Text becomes
    // Canvas/Panel_Main/Button_Play/Text. A null object gives "none", which lets the table state a
    // failed search as text.
    std::string PathOf(const engine::GameObject* object) const
    {
        if (!object) {
            return "none";
        }
        std::string path = object->name;
        for (const engine::Transform* t = object->transform().Parent(); t; t = t->Parent()) {
            path = t->gameObject().name + "/" + path;
        }
        return path;
    }
};

// A query without a leading slash may start at any active object, one with a slash only at a root.
// That is why "List" could start a path but "/List/Item" finds nothing.
TEST_F(Finding, FindReachesActiveObjectsByNameOrPath)
{
    struct Case
    {
        const char* query;
        const char* found;
        const char* why;
    };
    const Case cases[] = {
        {"Button_Play", "Canvas/Panel_Main/Button_Play", "by name, anywhere in the hierarchy"},
        {"Panel_Main/Button_Play/Text", "Canvas/Panel_Main/Button_Play/Text", "by path"},
        {"Canvas/List/Item/Price", "Canvas/List/Item/Price", "by path from a root"},
        {"Item/Price", "Canvas/List/Item/Price", "the second of two same-named objects has the child"},
        {"Button_Buy", "none", "under an inactive parent"},
        {"Panel_Shop/Button_Buy", "none", "the path's start is inactive"},
        {"Hidden/Price", "none", "the path starts at an inactive object, though another Price is active"},
        {"/Canvas/List/Item/Price", "Canvas/List/Item/Price", "a leading slash starts at a root"},
        {"/List/Item", "none", "List is no root"},
        {"Cars", "Garage/Cars", "in the scene that survives loads"},
        {"Panel_Main/Nope", "none", "no such child"},
        {"Nope", "none", "no such object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PathOf(engine::GameObject::Find(c.query)), c.found) << c.query;
    }
}

TEST_F(Finding, FindChildReachesInactiveDescendants)
{
    // Find only has to reach the active Canvas; the rest of the path goes through the inactive
    // shop panel.
    EXPECT_EQ(PathOf(engine::GameObject::Find("Canvas")->FindChild("Panel_Shop/Button_Buy")),
              "Canvas/Panel_Shop/Button_Buy");
}

TEST_F(Finding, TagsFindActiveObjectsInHierarchyOrder)
{
    engine::GameObject& container = Make("Waypoints Container");
    for (const char* name : {"Waypoint 0", "Waypoint 1", "Waypoint 2"}) {
        // Only the children get the tag, so the container must not appear in the results.
        Make(name, &container).tag = "waypoint";
    }
    // Switching off the middle one shows that the others keep their order and that no gap is left
    // in the list.
    engine::GameObject::Find("Waypoint 1")->SetActive(false);
    std::vector<std::string> names;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("waypoint")) {
        names.push_back(object->name);
    }
    EXPECT_THAT(names, ElementsAre("Waypoint 0", "Waypoint 2"));
    EXPECT_EQ(engine::GameObject::FindWithTag("waypoint")->name, "Waypoint 0");
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), nullptr);
}

// Counts by type include subclasses, and inactive components only when true is passed. The list
// carries a Recorder and a Special, the closed shop one more Recorder: 2 by default and 3 with
// inactive ones included.
TEST_F(Finding, LiveComponentCountsFollowActivationAndDestruction)
{
    class Special : public engine::ComponentOf<Special, Recorder>
    {
    };
    engine::GameObject& list = *engine::GameObject::Find("List");
    Record(list);
    list.AddComponent<Special>();
    engine::GameObject::Find("Canvas")->FindChild("Panel_Shop")->AddComponent<Recorder>();
    EXPECT_EQ(engine.registry.Count<Recorder>(), 2) << "a subclass counts as its base";
    EXPECT_EQ(engine.registry.Count<Special>(), 1);
    EXPECT_EQ(engine.registry.Count<Recorder>(true), 3);

    list.SetActive(false);
    // Both live ones were on the list, so switching that object off removes them from the count
    // without destroying them.
    EXPECT_EQ(engine.registry.Count<Recorder>(), 0);
    list.SetActive(true);
    engine::Destroy(*list.GetComponent<Special>());
    EXPECT_EQ(engine.registry.Count<Recorder>(), 2) << "until the end of the frame";
    Frames(1);
    // The Special counted as a Recorder as well, so its removal lowers the base count from 2 to 1.
    EXPECT_EQ(engine.registry.Count<Recorder>(), 1);
}

} // namespace
} // namespace enginetest

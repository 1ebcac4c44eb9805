/*
 * Checks that ChildPopupHandler counts the ChildPopup markers whose objects are active in the
 * hierarchy. A marker joins when its object becomes active and leaves when that object, or one
 * above it, is switched off or destroyed. The tests therefore drive the count mainly through
 * SetActive and call the registry directly only for duplicate and absent entries. RegistryWorld
 * supplies the tree that the step tables walk through.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"

using namespace engine;
using Tolvarin::Runtime::UI::ChildPopup;
using Tolvarin::Runtime::UI::ChildPopupHandler;

namespace {

// The UI root with the registry, a panel holding popup A, which itself holds popup B; C sits
// directly under the root. Every popup starts closed.
struct RegistryWorld {
    RegistryWorld() {
        root = SceneObject::Create("UI Root");
        registry = root->AddComponent<ChildPopupHandler>();
        panel = SceneObject::Create("Panel", root->transform());
        a = Popup("A", panel);
        b = Popup("B", a);
        c = Popup("C", root);
    }
    SceneObject* Popup(const char* name, SceneObject* parent) {
        // Inactive before the marker is added, so adding it does not register it and the count
        // begins at 0.
        SceneObject* o = SceneObject::Create(name, parent->transform(), false);
        o->AddComponent<ChildPopup>();
        return o;
    }
    SceneObject* Named(const std::string& name) {
        // A name that matches nothing falls through to the root, so a misspelt step would switch
        // the whole tree.
        return name == "A" ? a : name == "B" ? b : name == "C" ? c : name == "Panel" ? panel : root;
    }

    // Declared first, so the engine is running before the constructor creates its objects.
    Engine engine;
    SceneObject *root, *panel, *a, *b, *c;
    ChildPopupHandler* registry;
};

struct Step {
    std::string object;
    bool active;
    int count;  // open popups afterwards
};
struct CountCase {
    const char* name;
    std::vector<Step> steps;
};
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class ChildPopupCount : public ::testing::TestWithParam<CountCase> {};

// The steps of a case act on one tree and build on each other, so a wrong count early on can carry
// into later steps.
TEST_P(ChildPopupCount, CountsTheMarkedPopupsActiveNow) {
    RegistryWorld w;
    EXPECT_EQ(w.registry->GetChildCount(), 0);
    int i = 0;
    for (const Step& s : GetParam().steps) {
        w.Named(s.object)->SetActive(s.active);
        EXPECT_EQ(w.registry->GetChildCount(), s.count) << "after step " << i << " (" << s.object << ")";
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildPopupCount,
    ::testing::Values(
        CountCase{"OpenAndCloseOne", {{"C", true, 1}, {"C", false, 0}}},
        CountCase{"NestedPopupCountsOnlyWhileItsParentIsOpen",
                  {{"B", true, 0}, {"A", true, 2}, {"B", false, 1}, {"B", true, 2}, {"A", false, 0}}},
        CountCase{"AnAncestorClosesEveryPopupUnderIt",
                  {{"A", true, 1}, {"B", true, 2}, {"C", true, 3}, {"Panel", false, 1}, {"Panel", true, 3}}},
        CountCase{"TheCountIsZeroOnlyWhenEveryPopupIsClosed",
                  {{"A", true, 1}, {"C", true, 2}, {"A", false, 1}, {"C", false, 0}}},
        CountCase{"OpeningAnOpenPopupAgainChangesNothing", {{"C", true, 1}, {"C", true, 1}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ChildPopupHandler, AddingTwiceAndRemovingAnAbsentPopupChangeNothing) {
    RegistryWorld w;
    w.c->SetActive(true);
    auto* marker = w.c->GetComponent<ChildPopup>();
    // Activation has already registered this marker, so the call is a duplicate.
    w.registry->AddPopup(marker);
    EXPECT_EQ(w.registry->GetChildCount(), 1);
    w.registry->RemovePopup(w.a->GetComponent<ChildPopup>());
    EXPECT_EQ(w.registry->GetChildCount(), 1);
    w.registry->RemovePopup(marker);
    // The second removal finds nothing and must not take the count below zero.
    w.registry->RemovePopup(marker);
    EXPECT_EQ(w.registry->GetChildCount(), 0);
}

TEST(ChildPopupHandler, AMarkerWithoutARegistryAboveItCountsNowhere) {
    RegistryWorld w;
    SceneObject* stray = SceneObject::Create("Stray");
    // The stray object has no parent, so the search finds no registry even though one exists in
    // the same engine.
    auto* marker = stray->AddComponent<ChildPopup>();
    EXPECT_EQ(marker->Registry(), nullptr);
    stray->SetActive(false);
    stray->SetActive(true);
    EXPECT_EQ(w.registry->GetChildCount(), 0);
}

TEST(ChildPopupHandler, ADestroyedPopupLeavesTheCount) {
    RegistryWorld w;
    w.c->SetActive(true);
    w.engine.Step(1.0f / 60);
    SceneObject::Destroy(w.c);
    // The count is read after a further step, which gives the destruction a frame to take effect.
    w.engine.Step(1.0f / 60);
    EXPECT_EQ(w.registry->GetChildCount(), 0);
}

TEST(ChildPopupHandler, TheMarkerFindsTheRegistryOnItsOwnObject) {
    Engine engine;
    SceneObject* popup = SceneObject::Create("Popup");
    auto* registry = popup->AddComponent<ChildPopupHandler>();
    popup->AddComponent<ChildPopup>();
    EXPECT_EQ(registry->GetChildCount(), 1);
    popup->SetActive(false);
    EXPECT_EQ(registry->GetChildCount(), 0);
}

}  // namespace

/*
 * Checks that adding a binding component registers another component in the scene container or the
 * global one, under the keys its bind mode asks for. The types declared here form a small
 * interface tree, and a helper reads a container back by trying each of them in a fixed order, so
 * expected keys compare as plain vectors. The table passes its settings to AddComponent and reads
 * both containers right after; the last test sets the fields later, inside a construction scope,
 * and reads once it has closed. The duplicate test binds two objects of one type and expects the
 * first to stay.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceBinding.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::BindingTest {
struct IShow {
    virtual ~IShow() = default;
};
struct IHide {
    virtual ~IHide() = default;
};
}  // namespace Tolvarin::BindingTest
DECLARE_SERVICE_TYPE(Tolvarin::BindingTest::IShow);
DECLARE_SERVICE_TYPE(Tolvarin::BindingTest::IHide);

namespace Tolvarin::BindingTest {
// An interface that brings another along.
struct IToggle : IShow {};
class Toggler : public engine::Component, public IShow, public IHide {};
class Switch : public engine::Component, public IToggle {};
}  // namespace Tolvarin::BindingTest
DECLARE_SERVICE_TYPE(Tolvarin::BindingTest::IToggle, Tolvarin::BindingTest::IShow);
DECLARE_SERVICE_TYPE(Tolvarin::BindingTest::Toggler, Tolvarin::BindingTest::IShow,
                     Tolvarin::BindingTest::IHide);
// Names IToggle alone. IShow reaches Switch through IToggle's own declaration, which is what the
// InheritedInterfacesToo row depends on.
DECLARE_SERVICE_TYPE(Tolvarin::BindingTest::Switch, Tolvarin::BindingTest::IToggle);

namespace {

using namespace Tolvarin::BindingTest;
using BindTypes = ServiceBinding::BindTypes;
using BindFor = ServiceBinding::BindFor;

// The keys of `c` among the test's types, in a fixed order.
std::vector<std::string> Keys(const ServiceContainer& c) {
    std::vector<std::string> keys;
    // The type is an explicit template parameter that no argument can deduce, hence the
    // operator()<T> calls below. Their order is the order of the result: a container holding
    // IToggle and IShow gives {"IShow", "IToggle"}, whichever was registered first.
    auto probe = [&]<typename T>(const char* name) {
        T* found = nullptr;
        if (c.TryGet<T>(found)) keys.push_back(name);
    };
    probe.operator()<Toggler>("Toggler");
    probe.operator()<Switch>("Switch");
    probe.operator()<IShow>("IShow");
    probe.operator()<IHide>("IHide");
    probe.operator()<IToggle>("IToggle");
    return keys;
}

struct BindingCase {
    const char* name;
    bool useSwitch;  // bind a Switch instead of a Toggler
    BindTypes types;
    BindFor target;
    std::vector<std::string> sceneKeys, globalKeys;
};
void PrintTo(const BindingCase& c, std::ostream* os) {
    *os << c.name;
}

class ServiceBindingTest : public ::testing::TestWithParam<BindingCase> {
  protected:
    engine::Engine engine;
    engine::LogCapture log;
};

TEST_P(ServiceBindingTest, RegistersAtCreation) {
    const BindingCase& c = GetParam();
    auto* obj = engine::SceneObject::Create("Bound");
    ServiceObject entry = c.useSwitch ? ServiceBinding::Entry(obj->AddComponent<Switch>())
                                      : ServiceBinding::Entry(obj->AddComponent<Toggler>());
    // Registration has to be finished when AddComponent returns, because the checks below run
    // without stepping a frame.
    obj->AddComponent<ServiceBinding>(std::vector<ServiceObject>{entry}, c.types, c.target);
    EXPECT_EQ(Keys(ServiceContainer::Scene()), c.sceneKeys);
    EXPECT_EQ(Keys(ServiceContainer::Global()), c.globalKeys);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

// Two rows cast numbers that are not named enumerators. Target 5 still lands in the global
// container, while bind type 7 registers nothing, and does so without an error line, since the
// test expects none for any row.
const BindingCase kBindings[] = {
    {"Self", false, BindTypes::Self, BindFor::Scene, {"Toggler"}, {}},
    {"AllInterfaces", false, BindTypes::AllInterfaces, BindFor::Scene, {"IShow", "IHide"}, {}},
    {"AllInterfacesAndSelf",
     false,
     BindTypes::AllInterfacesAndSelf,
     BindFor::Scene,
     {"Toggler", "IShow", "IHide"},
     {}},
    {"IntoGlobal",
     false,
     BindTypes::AllInterfacesAndSelf,
     BindFor::Global,
     {},
     {"Toggler", "IShow", "IHide"}},
    {"AnyNonZeroTargetIsGlobal", false, BindTypes::Self, static_cast<BindFor>(5), {}, {"Toggler"}},
    {"UnknownBindTypeBindsNothing", false, static_cast<BindTypes>(7), BindFor::Scene, {}, {}},
    {"InheritedInterfacesToo", true, BindTypes::AllInterfaces, BindFor::Scene, {"IShow", "IToggle"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Bindings, ServiceBindingTest, ::testing::ValuesIn(kBindings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ServiceBindingDuplicateTest, ASecondBindingOfATypeIsLoggedAndTheFirstKept) {
    engine::Engine engine;
    engine::LogCapture log;
    auto* first = engine::SceneObject::Create("A")->AddComponent<Toggler>();
    auto* second = engine::SceneObject::Create("B")->AddComponent<Toggler>();
    // Both objects are bound as Toggler in the scene container, so the second pass meets a taken
    // key: one error line, and Get still returns the component of "A".
    for (Toggler* t : {first, second})
        t->sceneObject()->AddComponent<ServiceBinding>(std::vector<ServiceObject>{ServiceBinding::Entry(t)},
                                                       BindTypes::Self, BindFor::Scene);
    EXPECT_EQ(ServiceContainer::Scene().Get<Toggler>(), first);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "Register: Service of type Tolvarin.BindingTest.Toggler already registered"});
}

TEST(ServiceBindingBuildTest, FieldsSetInsideAConstructionScopeAreBoundWhenItCloses) {
    engine::Engine engine;
    {
        // Holds back the binding's registration until the block ends. Registered at AddComponent,
        // it would have seen neither the entry nor the bind type, which are set after it.
        engine::ConstructionScope building;
        auto* obj = engine::SceneObject::Create("Built");
        auto* binding = obj->AddComponent<ServiceBinding>();
        binding->components.push_back(ServiceBinding::Entry(obj->AddComponent<Toggler>()));
        binding->bindTypes = BindTypes::AllInterfaces;
    }
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(Keys(ServiceContainer::Scene()), (std::vector<std::string>{"IShow", "IHide"}));
}

}  // namespace

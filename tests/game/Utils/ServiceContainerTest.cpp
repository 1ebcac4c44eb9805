/*
 * Pins down the service container: registering, looking up and creating services, and the lifetime
 * of the global and scene containers. A table runs one action per row on a fresh scene container,
 * then compares the exception text, the stored objects' types and the logged errors, so a row also
 * proves what did not happen. The remaining tests cover type names, the set-up asset that fills
 * the global container on first use, and what survives a scene change or the holder's destruction.
 * Cached resources are cleared around each test, because the set-up asset is found through them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceArgumentException.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceSettingSO.h"

namespace Tolvarin::Test {
struct ISound {
    virtual ~ISound() = default;
};
struct IMusic {
    virtual ~IMusic() = default;
};
}  // namespace Tolvarin::Test
DECLARE_SERVICE_TYPE(Tolvarin::Test::ISound);
DECLARE_SERVICE_TYPE(Tolvarin::Test::IMusic);

namespace Tolvarin::Test {
struct Sound : ISound {
    explicit Sound(int t = 0) : tag(t) {}
    int tag;
};
class Player : public engine::Component, public ISound, public IMusic {};
// Counts constructions. The counter is static and outlives a test, so the case that uses it sets
// it to zero first.
struct Plain {
    Plain() { ++made; }
    static inline int made = 0;
};
// Reads an earlier service while it is constructed, as the later set-up services do.
struct Consumer {
    // Calls Global() from a constructor that itself runs during the global set-up, so the lookup
    // must reach the container still being filled. Get throws for an absent type, so ISound has to
    // be registered before a Consumer is made.
    Consumer() : sound(ServiceContainer::Global().Get<ISound>()) {}
    ISound* sound;
};
}  // namespace Tolvarin::Test
DECLARE_SERVICE_TYPE(Tolvarin::Test::Sound, Tolvarin::Test::ISound);
DECLARE_SERVICE_TYPE(Tolvarin::Test::Player, Tolvarin::Test::ISound, Tolvarin::Test::IMusic);
DECLARE_SERVICE_TYPE(Tolvarin::Test::Plain);
DECLARE_SERVICE_TYPE(Tolvarin::Test::Consumer);

namespace {

using namespace Tolvarin::Test;

// Lists the types of the stored objects, not the keys they were registered under: a Sound
// registered as ISound appears as "Tolvarin.Test.Sound".
std::vector<std::string> TypeNames(const ServiceContainer& c) {
    std::vector<std::string> out;
    for (const ServiceObject& s : c.RegisteredServices())
        out.push_back(s.type() ? s.type()->fullName() : "null");
    return out;
}

class RegistryTest : public ::testing::Test {
  protected:
    // A set-up asset left over from another test would fill the global container here too, and
    // GlobalWithoutSetUpIsEmptyAndSilent would then fail.
    void SetUp() override { engine::Resources::ClearCache(); }
    void TearDown() override { engine::Resources::ClearCache(); }
    engine::Engine engine;
    engine::LogCapture log;
};

// One row of the table. Empty lists and an empty string are expectations as well: nothing stored,
// nothing logged, nothing thrown.
struct OperationCase {
    const char* name;
    std::function<void(ServiceContainer&)> act;
    std::vector<std::string> services;  // run-time types of RegisteredServices(), in order
    std::vector<std::string> errors;    // error lines logged
    std::string thrown;                 // what() of the std::invalid_argument thrown, if any
};
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistryOperationTest : public RegistryTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(RegistryOperationTest, Runs) {
    const OperationCase& c = GetParam();
    ServiceContainer& container = ServiceContainer::Scene();
    std::string thrown;
    // Only std::invalid_argument is caught, so another kind of exception fails the test. The
    // checks below run after a throw too, which shows that a failed call left nothing behind.
    try {
        c.act(container);
    } catch (const std::invalid_argument& e) {
        thrown = e.what();
    }
    EXPECT_EQ(thrown, c.thrown);
    EXPECT_EQ(TypeNames(container), c.services);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
}

const OperationCase kOperations[] = {
    {"RegisterThenGet",
     [](ServiceContainer& c) {
         auto sound = std::make_shared<Sound>(1);
         c.Register<ISound>(sound);
         EXPECT_EQ(c.Get<ISound>(), sound.get());
     },
     {"Tolvarin.Test.Sound"},
     {},
     ""},
    {"DuplicateKeepsTheFirstAndLogs",
     [](ServiceContainer& c) {
         c.Register<ISound>(std::make_shared<Sound>(1));
         c.Register<ISound>(std::make_shared<Sound>(2));
         EXPECT_EQ(static_cast<Sound*>(c.Get<ISound>())->tag, 1);
     },
     {"Tolvarin.Test.Sound"},
     {"Register: Service of type Tolvarin.Test.ISound already registered"},
     ""},
    {"KeyIsTheTypeNamedNotTheObjectsType",
     [](ServiceContainer& c) {
         // The object implements ISound, yet a lookup by ISound misses, because the key is the
         // type named at the call. Reaching it both ways takes two registrations.
         c.Register<Sound>(std::make_shared<Sound>(1));
         ISound* none = nullptr;
         EXPECT_FALSE(c.TryGet<ISound>(none));
         EXPECT_NE(c.Get<Sound>(), nullptr);
     },
     {"Tolvarin.Test.Sound"},
     {},
     ""},
    {"GetOfAbsentTypeThrows",
     [](ServiceContainer& c) { c.Get<IMusic>(); },
     {},
     {},
     "Get: Service of type Tolvarin.Test.IMusic not registered"},
    {"TryGetOfAbsentTypeIsFalseAndQuiet",
     [](ServiceContainer& c) {
         struct Music : IMusic {
         } stale;
         // Starts out pointing at a real object, so the null afterwards shows that a failed TryGet
         // overwrites the caller's pointer instead of leaving it alone.
         IMusic* music = &stale;
         EXPECT_FALSE(c.TryGet<IMusic>(music));
         EXPECT_EQ(music, nullptr);
     },
     {},
     {},
     ""},
    {"TypedRegisterOfWrongTypeThrowsAndStoresNothing",
     [](ServiceContainer& c) {
         // Looks at the parameter name, then rethrows so that the test body can compare the
         // message. If Register did not throw, the row would fail on its expected text.
         try {
             c.Register(ServiceType::Of<IMusic>(), ServiceObject::Own(std::make_shared<Sound>()));
         } catch (const ServiceArgumentException& e) {
             EXPECT_EQ(e.paramName(), "service");
             throw;
         }
     },
     {},
     {},
     "Type of service does not match type of service interface"},
    {"TypedRegisterOfEmptyServiceThrows",
     [](ServiceContainer& c) { c.Register(ServiceType::Of<ISound>(), ServiceObject()); },
     {},
     {},
     "Type of service does not match type of service interface"},
    {"TypedRegisterUnderAnInterfaceAndItsDuplicate",
     [](ServiceContainer& c) {
         auto sound = std::make_shared<Sound>(1);
         c.Register(ServiceType::Of<ISound>(), ServiceObject::Own(sound));
         c.Register(ServiceType::Of<ISound>(), ServiceObject::Own(std::make_shared<Sound>(2)));
         EXPECT_EQ(c.Get<ISound>(), sound.get());
     },
     {"Tolvarin.Test.Sound"},
     {"Register: Service of type Tolvarin.Test.ISound already registered"},
     ""},
    {"SingleFactoryOfAComponentReusesIt",
     [](ServiceContainer& c) {
         // The first call creates a child object named after the type, adds the component and
         // registers it; the second finds it registered and returns the same one.
         Player* first = c.Factory<Player>(true);
         EXPECT_EQ(c.Factory<Player>(true), first);
         EXPECT_EQ(first->sceneObject()->name(), "Player");
         EXPECT_EQ(first->sceneObject()->parentObject(), c.sceneObject());
     },
     {"Tolvarin.Test.Player"},
     {},
     ""},
    {"NonSingleFactoryOfAComponentMakesNewChildrenAndRegistersNothing",
     [](ServiceContainer& c) {
         // With false, each call makes its own child under the container, hence two children and
         // an empty service list.
         Player* a = c.Factory<Player>(false);
         Player* b = c.Factory<Player>(false);
         EXPECT_NE(a, b);
         EXPECT_EQ(c.sceneObject()->transform()->children().size(), 2u);
     },
     {},
     {},
     ""},
    {"FactoryOfAPlainTypeMakesNoObject",
     [](ServiceContainer& c) {
         // Traced: the first single call constructs one, the second reuses it, and the call with
         // false constructs another, so the count ends at 2. As Plain is no component, no child
         // object appears.
         Plain::made = 0;
         auto single = c.Factory<Plain>(true);
         EXPECT_EQ(c.Factory<Plain>(true), single);
         EXPECT_NE(c.Factory<Plain>(false), single);
         EXPECT_EQ(Plain::made, 2);
         EXPECT_TRUE(c.sceneObject()->transform()->children().empty());
     },
     {"Tolvarin.Test.Plain"},
     {},
     ""},
    {"RegisterPrefabKeepsTheTemplatesExactName",
     [](ServiceContainer& c) {
         // The builder adds " (copy)" to the name it is given, so the exact name expected below
         // can only come from RegisterPrefab setting it after the copy is made.
         engine::Template prefab("Game Manager", [](engine::Transform* parent, const std::string& name) {
             auto* root = engine::SceneObject::Create(name + " (copy)", parent);
             root->AddComponent<Player>();
             return root;
         });
         Player* copy = c.RegisterPrefab<Player>(prefab);
         ASSERT_NE(copy, nullptr);
         EXPECT_EQ(copy->sceneObject()->name(), "Game Manager");
         EXPECT_EQ(copy->sceneObject()->parentObject(), c.sceneObject());
         EXPECT_EQ(c.Get<Player>(), copy);
     },
     {"Tolvarin.Test.Player"},
     {},
     ""},
    {"RegisterPrefabWithoutTheComponentRegistersNothing",
     [](ServiceContainer& c) {
         // Builds an object that carries no Player. The call then logs the template's name and the
         // wanted type and returns null instead of throwing.
         engine::Template prefab("Empty", [](engine::Transform* parent, const std::string& name) {
             return engine::SceneObject::Create(name, parent);
         });
         EXPECT_EQ(c.RegisterPrefab<Player>(prefab), nullptr);
     },
     {},
     {"RegisterPrefab: template 'Empty' has no Tolvarin.Test.Player"},
     ""},
    {"DestroyedComponentReadsAsNull",
     [](ServiceContainer& c) {
         // Destroying the object does not remove its entry. The key still counts as registered, so
         // TryGet returns true with a null pointer and Get returns null without throwing; a caller
         // has to test the pointer as well as the result. The entry also still knows its type
         // name.
         auto* obj = engine::SceneObject::Create("Gone");
         c.Register<IMusic>(obj->AddComponent<Player>());
         engine::SceneObject::DestroyImmediate(obj);
         IMusic* music = nullptr;
         EXPECT_TRUE(c.TryGet<IMusic>(music));
         EXPECT_EQ(music, nullptr);
         EXPECT_EQ(c.Get<IMusic>(), nullptr);
     },
     {"Tolvarin.Test.Player"},
     {},
     ""},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operations, RegistryOperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& p) { return std::string(p.param.name); });

// The full name is the declared C++ name with "::" turned into dots, and the short name is its
// last part. For a type outside any namespace the two are equal.
TEST_F(RegistryTest, TypeNamesComeFromTheOneDeclaration) {
    EXPECT_EQ(ServiceType::Of<Tolvarin::Test::ISound>().fullName(), "Tolvarin.Test.ISound");
    EXPECT_EQ(ServiceType::Of<Tolvarin::Test::ISound>().shortName(), "ISound");
    EXPECT_EQ(ServiceType::Of<ServiceContainer>().fullName(), "ServiceContainer");
    EXPECT_EQ(ServiceType::Of<ServiceContainer>().shortName(), "ServiceContainer");
}

// Records what a set-up sees while the global container is being built, for the tests to check
// afterwards.
class RecordingSetUp : public ServiceSettingSO {
  public:
    int runs = 0;
    ServiceContainer* seenGlobal = nullptr;
    ISound* consumerSaw = nullptr;
    void Resigter(ServiceContainer& container) override {
        ++runs;
        // Must return the container passed in. If Global() published it only after the set-up had
        // finished, this call would begin building another one, and the run count would show it.
        seenGlobal = &ServiceContainer::Global();
        container.Register<ISound>(std::make_shared<Sound>(7));
        // Comes after the ISound registration because the constructor looks that service up.
        auto consumer = std::make_shared<Consumer>();
        consumerSaw = consumer->sound;
        container.Register<Consumer>(consumer);
    }
};

TEST_F(RegistryTest, GlobalRunsItsSetUpOnceAndIsReachableWhileItRuns) {
    auto setUp = std::make_shared<RecordingSetUp>();
    // Stored under the base type ServiceSettingSO and this exact key, before the first call of
    // Global(), which runs the set-up.
    engine::Resources::Put<ServiceSettingSO>("ServiceGlobalSettingSO", setUp);
    ServiceContainer& global = ServiceContainer::Global();
    EXPECT_EQ(&ServiceContainer::Global(), &global);
    EXPECT_EQ(setUp->runs, 1);
    EXPECT_EQ(setUp->seenGlobal, &global);
    EXPECT_EQ(setUp->consumerSaw, global.Get<ISound>());
    EXPECT_EQ(TypeNames(global), (std::vector<std::string>{"Tolvarin.Test.Sound", "Tolvarin.Test.Consumer"}));
    EXPECT_EQ(global.sceneObject()->name(), "Service Container [Global]");
}

TEST_F(RegistryTest, GlobalWithoutSetUpIsEmptyAndSilent) {
    ServiceContainer& global = ServiceContainer::Global();
    EXPECT_TRUE(global.RegisteredServices().empty());
    // No line at any level: a missing set-up asset is an accepted state, not an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THROW(global.Get<ISound>(), std::invalid_argument);
}

TEST_F(RegistryTest, GlobalIsRebuiltAfterItsHolderIsDestroyed) {
    auto setUp = std::make_shared<RecordingSetUp>();
    engine::Resources::Put<ServiceSettingSO>("ServiceGlobalSettingSO", setUp);
    // Global() builds the container first, which is run 1. With its holder gone, the next call has
    // to notice, build a new one and run the set-up again, giving run 2 and both services once
    // more.
    engine::SceneObject::DestroyImmediate(ServiceContainer::Global().sceneObject());
    ServiceContainer& rebuilt = ServiceContainer::Global();
    EXPECT_EQ(setUp->runs, 2);
    EXPECT_EQ(TypeNames(rebuilt).size(), 2u);
}

TEST_F(RegistryTest, SceneChangeGivesANewEmptySceneContainerAndKeepsTheGlobalOne) {
    engine.RegisterScene("Next", [] {});
    ServiceContainer& global = ServiceContainer::Global();
    ServiceContainer& scene = ServiceContainer::Scene();
    EXPECT_EQ(scene.sceneObject()->name(), "Service Container [Scene]");
    EXPECT_EQ(&ServiceContainer::Scene(), &scene);
    scene.Register<ISound>(std::make_shared<Sound>());
    // A Ref tests false once its object is destroyed, which a raw pointer could not tell, so this
    // shows that the old scene's container really went away with its scene.
    engine::Ref<ServiceContainer> old = &scene;

    engine.LoadScene("Next");

    EXPECT_FALSE(old);
    ServiceContainer& next = ServiceContainer::Scene();
    ISound* sound = nullptr;
    EXPECT_FALSE(next.TryGet<ISound>(sound));
    EXPECT_EQ(next.sceneObject()->scene()->name(), "Next");
    EXPECT_EQ(&ServiceContainer::Global(), &global);
}

TEST_F(RegistryTest, SceneContainerReadWhileTheNextSceneIsBuiltBelongsToIt) {
    ServiceContainer* seen = nullptr;
    // The builder runs inside LoadScene, while the scenes are changing over. Scene() must already
    // give the container of the incoming scene here; the outgoing one would be destroyed with its
    // own scene and leave the caller with a dead pointer.
    engine.RegisterScene("Next", [&] { seen = &ServiceContainer::Scene(); });
    engine::Ref<ServiceContainer> old = &ServiceContainer::Scene();
    engine.LoadScene("Next");
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(old);
    EXPECT_EQ(&ServiceContainer::Scene(), seen);
}

}  // namespace

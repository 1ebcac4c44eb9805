#include "content/Templates/GameManagerTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/SceneTransition.h"

namespace content {
namespace {

// Above every screen and popup, so nothing shows through while a scene changes.
constexpr int kCoverSortingOrder = 30000;
// The night-ink of the launch screen: the first frames and every scene change show it.
constexpr engine::Color kCoverColor = engine::Color::Hex(0x15171F);

engine::SceneObject* BuildGameManager(engine::Transform* parent, const std::string& name) {
    auto* root = engine::SceneObject::Create(name, parent);
    root->AddComponent<Tolvarin::Manager::GameManager>();

    // Starts opaque: the manager uncovers the first scene when it starts.
    auto* cover =
        engine::RectTransform::Create("SceneTransition", root->transform(), engine::RectDef::Stretch());
    cover->sceneObject()->AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = kCoverSortingOrder});
    cover->sceneObject()->AddComponent<engine::FadeGroup>(engine::FadeGroupDef{.alpha = 1});
    cover->sceneObject()->AddComponent<engine::Image>(engine::ImageDef{.color = kCoverColor});
    cover->sceneObject()->AddComponent<SceneTransition>();
    return root;
}

}  // namespace

engine::Template GameManagerTemplate() {
    return engine::Template("GameManager", BuildGameManager);
}

}  // namespace content

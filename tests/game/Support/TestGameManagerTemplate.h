#pragma once
// A game manager template like the shipped one: the manager with its cover child (a fade group and
// the SceneTransition), fully shown when built.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/SceneTransition.h"

inline engine::Template TestGameManagerTemplate(bool withCover = true) {
    return engine::Template("GameManager", [withCover](engine::Transform* parent, const std::string& name) {
        auto* root = engine::SceneObject::Create(name, parent);
        root->AddComponent<Tolvarin::Manager::GameManager>();
        if (withCover) {
            auto* cover = engine::SceneObject::Create("SceneTransition", root->transform());
            cover->AddComponent<engine::FadeGroup>();
            cover->AddComponent<SceneTransition>();
        }
        return root;
    });
}

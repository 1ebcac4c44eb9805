#pragma once
// A content scene run headless in a fresh engine, with its last frame read back for pixel probes at
// the rectangles the layout computed. Scene tests derive from it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"

class SceneShot : public ::testing::Test {
  protected:
    explicit SceneShot(const std::string& scene)
        : path_((std::filesystem::temp_directory_path() / (scene + "-" + std::to_string(::getpid()) + ".png"))
                    .string()) {
        content::AddResourceRoots();
        content::RegisterScenes(world);
        world.LoadScene(scene);
    }
    ~SceneShot() override { std::filesystem::remove(path_); }

    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
        return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
               std::fabs(a.b - b.b) < tolerance;
    }
    // A rect transform under the scene's "Canvas" root, by path.
    engine::RectTransform* Rect(const std::string& path) {
        engine::Transform* t = world.FindRoot("Canvas")->transform()->Find(path);
        return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
    }
    // A tap at the centre of a rectangle: press in one frame, release in the next.
    static void Tap(engine::HeadlessBackend& backend, const engine::RectTransform* rt) {
        engine::Vec2 p = engine::RectTransformUtility::ScreenCenter(rt, engine::Camera::main());
        engine::Input::InjectPointer(p, true);
        backend.StepFrame();
        engine::Input::InjectPointer(p, false);
        backend.StepFrame();
    }
    // Runs `frames` frames and reads back the last one.
    void RunAndShoot(int frames) {
        engine::HeadlessBackend backend(world,
                                        engine::HeadlessDef{.maxFrames = frames, .screenshotPath = path_});
        backend.Run();
        ASSERT_TRUE(backend.screenshotWritten());
        shot = engine::Texture::LoadFile(path_);
        ASSERT_TRUE(shot);
    }
    // The screenshot pixel under a point of a rectangle's local space.
    engine::Color At(const engine::RectTransform* rt, engine::Vec2 local) const {
        engine::Vec2 s = engine::RectTransformUtility::WorldToScreenPoint(
            engine::Camera::main(), rt->TransformPoint(engine::Vec3(local)));
        // Screen points are the game's view; the screenshot is the whole output, bars included.
        engine::ScreenView v = engine::Screen::view();
        return shot->GetPixel(static_cast<int>(s.x) + v.x,
                              v.y + static_cast<int>(static_cast<float>(v.height) - s.y));
    }
    // At a fraction of the rectangle (0,0 its bottom-left).
    engine::Color AtFraction(const engine::RectTransform* rt, float fx, float fy) const {
        engine::Rect r = rt->rect();
        return At(rt, {r.xMin() + r.width * fx, r.yMin() + r.height * fy});
    }
    // Samples of the rectangle within `tolerance` of a colour, on a grid of `stepX` by `stepY`.
    int Count(const engine::RectTransform* rt, engine::Color c, float tolerance, float stepX,
              float stepY) const {
        int n = 0;
        for (float fy = stepY / 2; fy < 1; fy += stepY)
            for (float fx = stepX / 2; fx < 1; fx += stepX) n += Near(AtFraction(rt, fx, fy), c, tolerance);
        return n;
    }

    engine::Engine world;
    std::shared_ptr<engine::Texture> shot;

  private:
    std::string path_;
};

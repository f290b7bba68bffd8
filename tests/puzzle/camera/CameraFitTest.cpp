// Camera fitting: the stage camera is fitted to the visible-area plane inside the chosen part of the safe
// area and handed to the playing virtual camera, which the main camera follows. Every shipped stage
// template is fitted on a small phone, a tall phone with a notch and a tablet, and every lane it draws must
// then lie inside the fitted part of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/camera/BaseCameraHelper.h"
#include "puzzle/camera/CameraController.h"
#include "puzzle/camera/CameraPositionAdjuster.h"
#include "puzzle/camera/VirtualCamera.h"
#include "support/MasterSheet.h"

namespace
{

// x min, y min, x max, y max in viewport units.
using Rect = glm::vec4;

struct Screen
{
    int Width;
    int Height;
    // Safe area, origin top left, in pixels.
    engine::Screen::Area Safe;
};

class CameraFit : public puzzle_testing::PuzzleTest
{
protected:
    void SetUp() override
    {
        PuzzleTest::SetUp();
        engine::World& world = engine::World::I();
        engine::SceneObject& main = world.CreateObject("Main Camera");
        _main = &main.AddComponent<engine::Camera>();
        _main->Depth = -100;
        _brain = &main.AddComponent<puzzle::CameraBrain>();
        engine::SceneObject& playing = world.CreateObject("Playing Virtual Camera");
        playing.AddComponent<puzzle::VirtualCamera>();
        _playing = &playing.AddComponent<puzzle::PlayingCameraHelper>();
        _controller = &world.CreateObject("Camera Controller").AddComponent<puzzle::CameraController>();
        _controller->SetParts(_main, _playing, nullptr);
    }

    void TearDown() override
    {
        engine::Screen::Set(640, 1136, {0, 0, 640, 1136});
        PuzzleTest::TearDown();
    }

    // The shipped parameter rows of camera fitting, with the mode replaced when one is given.
    void UseShippedFitting(std::optional<float> mode = std::nullopt)
    {
        const testing_support::MasterSheet sheet =
            testing_support::MasterSheet::Read(std::filesystem::path(TESSARY_SOURCE_DIR) / "master/game/parameter.tsv");
        std::vector<data::game::ParameterDTO> rows;
        for (size_t row = 0; row < sheet.RowCount(); ++row)
        {
            const std::string& keyword = sheet.Text(row, "keyword");
            if (keyword.starts_with("camera_position_adjust"))
            {
                float number = static_cast<float>(sheet.Number(row, "number"));
                if (keyword == "camera_position_adjust_mode" && mode)
                {
                    number = *mode;
                }
                rows.push_back({{}, static_cast<int>(sheet.Int(row, "id")), keyword, number});
            }
        }
        ASSERT_EQ(rows.size(), 5u);
        SetParameters(rows);
    }

    void UseFitting(float xMin, float xMax, float yMin, float yMax, float mode)
    {
        SetParameters({{{}, 101, "camera_position_adjust_viewport_x_min", xMin},
                       {{}, 102, "camera_position_adjust_viewport_x_max", xMax},
                       {{}, 103, "camera_position_adjust_viewport_y_min", yMin},
                       {{}, 104, "camera_position_adjust_viewport_y_max", yMax},
                       {{}, 105, "camera_position_adjust_mode", mode}});
    }

    // The target rectangle the parameters choose inside the safe area, clamped as the fit clamps them.
    static Rect Target(const Screen& screen, float xMin, float xMax, float yMin, float yMax)
    {
        const float w = float(screen.Width);
        const float h = float(screen.Height);
        const float sx0 = screen.Safe.X / w;
        const float sx1 = (screen.Safe.X + screen.Safe.Width) / w;
        const float sy0 = (h - screen.Safe.Y - screen.Safe.Height) / h;
        const float sy1 = (h - screen.Safe.Y) / h;
        const auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
        return {sx0 + unit(xMin) * (sx1 - sx0), sy0 + unit(yMin) * (sy1 - sy0), sx0 + unit(xMax) * (sx1 - sx0),
                sy0 + unit(yMax) * (sy1 - sy0)};
    }

    static float Shipped(const std::string& keyword) { return services::ParameterService::I().GetParam(keyword); }

    // Fits the stage's camera and lets the main camera take the playing view.
    void Fit(puzzle::StagePositionView& stage)
    {
        _controller->Init(stage.PlayingCamera.Get());
        _controller->AdjustPlayingCamera(stage.PlayingCamera.Get(), stage.VisibleArea.Get());
        _brain->ApplyNow();
    }

    // The viewport box of everything a container draws, or an empty box with x min above x max when any of
    // it lies behind the camera.
    Rect Projected(const puzzle::PieceContainerView& container) const
    {
        Rect box(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
        for (const engine::MeshRenderer* renderer : container.Object().GetComponentsInChildren<engine::MeshRenderer>())
        {
            if (!renderer->Mesh)
            {
                continue;
            }
            const glm::vec3 lo = renderer->Mesh->BoundsMin();
            const glm::vec3 hi = renderer->Mesh->BoundsMax();
            for (int corner = 0; corner < 8; ++corner)
            {
                const glm::vec3 local(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
                const glm::vec3 world = renderer->GetTransform().LocalToWorld() * glm::vec4(local, 1);
                const glm::vec3 viewport = _main->WorldToViewportPoint(world);
                if (viewport.z <= 0)
                {
                    return {1, 0, 0, 0};
                }
                box = {std::min(box.x, viewport.x), std::min(box.y, viewport.y), std::max(box.z, viewport.x),
                       std::max(box.w, viewport.y)};
            }
        }
        return box;
    }

    // Every container of the stage drawn inside `target`, and the board filling it along one axis at least.
    ::testing::AssertionResult LanesInside(const puzzle::StagePositionView& stage, const Rect& target) const
    {
        // The search may stop a hundredth of a degree or unit on the wrong side of the boundary.
        constexpr float slack = 0.002f;
        Rect all(1, 1, 0, 0);
        for (const puzzle::PieceContainerView* container : stage.AllContainers())
        {
            if (!container->Object().ActiveInHierarchy())
            {
                continue;
            }
            const Rect box = Projected(*container);
            if (box.x < target.x - slack || box.y < target.y - slack || box.z > target.z + slack ||
                box.w > target.w + slack)
            {
                return ::testing::AssertionFailure()
                       << container->Object().Name() << " spans x " << box.x << ".." << box.z << ", y " << box.y << ".."
                       << box.w << "; the board must stay in x " << target.x << ".." << target.z << ", y " << target.y
                       << ".." << target.w;
            }
            all = {std::min(all.x, box.x), std::min(all.y, box.y), std::max(all.z, box.z), std::max(all.w, box.w)};
        }
        // A fit that shrinks the board to a speck also keeps it inside: the lanes must use most of the room.
        const float widthShare = (all.z - all.x) / (target.z - target.x);
        const float heightShare = (all.w - all.y) / (target.w - target.y);
        if (std::max(widthShare, heightShare) < 0.6f)
        {
            return ::testing::AssertionFailure()
                   << "the lanes fill only " << widthShare << " of the width and " << heightShare << " of the height";
        }
        return ::testing::AssertionSuccess();
    }

    engine::Camera* _main = nullptr;
    puzzle::CameraBrain* _brain = nullptr;
    puzzle::PlayingCameraHelper* _playing = nullptr;
    puzzle::CameraController* _controller = nullptr;
};

std::vector<content::RackLayout> ShippedLayouts()
{
    std::ifstream file(std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/layouts.tsv");
    return content::ParseRackLayouts(std::string(std::istreambuf_iterator<char>(file), {}));
}

const std::array<Screen, 4> kScreens = {{
    {640, 1136, {0, 0, 640, 1136}},
    {1080, 2400, {0, 0, 1080, 2400}},
    // The same phone with a notch above and a gesture bar below.
    {1080, 2400, {0, 110, 1080, 2400 - 110 - 60}},
    {1536, 2048, {0, 0, 1536, 2048}},
}};

} // namespace

TEST_F(CameraFit, EveryStageTemplateKeepsEveryLaneInsideItsMarginsOnEveryScreen)
{
    const std::vector<content::RackLayout> layouts = ShippedLayouts();
    ASSERT_FALSE(layouts.empty());
    // The shipped mode, then the other one.
    for (const float mode : {1.0f, 2.0f})
    {
        UseShippedFitting(mode);
        for (const Screen& screen : kScreens)
        {
            engine::Screen::Set(screen.Width, screen.Height, screen.Safe);
            const Rect target = Target(screen, Shipped("camera_position_adjust_viewport_x_min"),
                                       Shipped("camera_position_adjust_viewport_x_max"),
                                       Shipped("camera_position_adjust_viewport_y_min"),
                                       Shipped("camera_position_adjust_viewport_y_max"));
            for (const content::RackLayout& layout : layouts)
            {
                SCOPED_TRACE("mode " + std::to_string(int(mode)) + ", " + std::to_string(screen.Width) + "x" +
                             std::to_string(screen.Height) + " safe from " + std::to_string(int(screen.Safe.Y)) +
                             ", layout " + layout.Name);
                engine::SceneObject& root = content::BuildStageTemplate(layout, nullptr);
                auto& stage = *root.GetComponent<puzzle::StagePositionView>();
                Fit(stage);
                EXPECT_TRUE(LanesInside(stage, target));
                // The extra container joins without a new fit: the visible area has room for it.
                if (stage.AddPieceContainer())
                {
                    EXPECT_TRUE(LanesInside(stage, target)) << "with the extra container";
                }
                engine::World::I().Destroy(root);
                Frames(1);
            }
        }
    }
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

TEST_F(CameraFit, TheParametersAreSharesOfTheSafeAreaClampedToIt)
{
    const content::RackLayout layout = ShippedLayouts().at(10);
    struct Case
    {
        float XMin, XMax, YMin, YMax;
    };
    // Whole safe area; a tenth off each side and a fifth below and above; out-of-range values clamped.
    const Case cases[] = {{0, 1, 0, 1}, {0.1f, 0.9f, 0.2f, 0.8f}, {-0.5f, 1.5f, 0.2f, 0.8f}};
    for (const Screen& screen : {kScreens[0], kScreens[2]})
    {
        engine::Screen::Set(screen.Width, screen.Height, screen.Safe);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.XMin) + " " + std::to_string(c.XMax) + " " + std::to_string(c.YMin) + " " +
                         std::to_string(c.YMax) + " on " + std::to_string(screen.Height) + " safe from " +
                         std::to_string(int(screen.Safe.Y)));
            UseFitting(c.XMin, c.XMax, c.YMin, c.YMax, 1);
            engine::SceneObject& root = content::BuildStageTemplate(layout, nullptr);
            auto& stage = *root.GetComponent<puzzle::StagePositionView>();
            Fit(stage);
            // The plane's corners touch the target rectangle on one axis and stay inside on the other.
            const Rect target = Target(screen, c.XMin, c.XMax, c.YMin, c.YMax);
            float tightest = 1;
            for (const glm::vec3 local :
                 {glm::vec3(-5, 0, -5), glm::vec3(-5, 0, 5), glm::vec3(5, 0, -5), glm::vec3(5, 0, 5)})
            {
                const glm::vec3 v =
                    _main->WorldToViewportPoint(stage.VisibleArea->GetTransform().TransformPoint(local));
                EXPECT_GE(v.x, target.x - 0.002f);
                EXPECT_LE(v.x, target.z + 0.002f);
                EXPECT_GE(v.y, target.y - 0.002f);
                EXPECT_LE(v.y, target.w + 0.002f);
                tightest = std::min({tightest, std::abs(v.x - target.x), std::abs(v.x - target.z),
                                     std::abs(v.y - target.y), std::abs(v.y - target.w)});
            }
            EXPECT_LT(tightest, 0.003f);
            engine::World::I().Destroy(root);
            Frames(1);
        }
    }
}

TEST_F(CameraFit, TheModeParameterIsTruncatedAndOnlyTwoMovesTheCamera)
{
    const content::RackLayout layout = ShippedLayouts().at(0);
    struct Case
    {
        float Mode;
        bool Moves;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{2.9f, true}, Case{3, false}})
    {
        SCOPED_TRACE("mode " + std::to_string(c.Mode));
        UseFitting(0.1f, 0.9f, 0.2f, 0.8f, c.Mode);
        engine::SceneObject& root = content::BuildStageTemplate(layout, nullptr);
        auto& stage = *root.GetComponent<puzzle::StagePositionView>();
        const glm::vec3 before = stage.PlayingCamera->GetTransform().Position();
        const float fieldOfView = stage.PlayingCamera->FieldOfView;
        Fit(stage);
        const bool moved = glm::distance(before, stage.PlayingCamera->GetTransform().Position()) > 0.01f;
        EXPECT_EQ(moved, c.Moves);
        EXPECT_EQ(stage.PlayingCamera->FieldOfView != fieldOfView, !c.Moves);
        // The playing view is the fitted stage camera, which is off from then on.
        EXPECT_LT(glm::distance(_main->GetTransform().Position(), stage.PlayingCamera->GetTransform().Position()),
                  1e-4f);
        EXPECT_FLOAT_EQ(_main->FieldOfView, stage.PlayingCamera->FieldOfView);
        EXPECT_FALSE(stage.PlayingCamera->Object().ActiveSelf());
        engine::World::I().Destroy(root);
        Frames(1);
    }
}

TEST_F(CameraFit, APointBehindTheCameraIsNeverVisible)
{
    engine::Camera& camera = engine::World::I().CreateObject("Probe").AddComponent<engine::Camera>();
    camera.FieldOfView = 60;
    const puzzle::CameraPositionAdjuster adjuster({0, 0, 1, 1}, {}, puzzle::CameraPositionAdjustMode::FOV);
    EXPECT_TRUE(adjuster.IsVisible(camera, {0, 0, 5}));
    // Straight behind, a perspective projection lands in the middle of the screen.
    const glm::vec3 behind(0, 0, -5);
    const glm::vec3 projected = camera.WorldToViewportPoint(behind);
    EXPECT_NEAR(projected.x, 0.5f, 1e-3f);
    EXPECT_FALSE(adjuster.IsVisible(camera, behind));
}

TEST_F(CameraFit, MissingCamerasOrPlanesLogAndLeaveThePoseAlone)
{
    UseFitting(0.1f, 0.9f, 0.2f, 0.8f, 1);
    engine::SceneObject& root = content::BuildStageTemplate(ShippedLayouts().at(0), nullptr);
    auto& stage = *root.GetComponent<puzzle::StagePositionView>();
    const float fieldOfView = stage.PlayingCamera->FieldOfView;

    _playing->AdjustCameraPosition(stage.PlayingCamera.Get(), nullptr);
    EXPECT_FLOAT_EQ(stage.PlayingCamera->FieldOfView, fieldOfView);
    EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(),
                            [](const std::string& line)
                            { return line.find("カメラ位置調整に必要な情報が足りません") != std::string::npos; }));

    // Not initialised: nothing is registered yet.
    _controller->AdjustPlayingCamera(stage.PlayingCamera.Get(), stage.VisibleArea.Get());
    _controller->AdjustStartEffectCamera(stage.StartEffectCamera.Get());
    ASSERT_EQ(Errors.size(), 2u);
    EXPECT_NE(Errors[0].find("プレイ用カメラが登録されていません"), std::string::npos);
    EXPECT_NE(Errors[1].find("開始演出用カメラが登録されていません"), std::string::npos);
    EXPECT_FLOAT_EQ(stage.PlayingCamera->FieldOfView, fieldOfView);
}

// A stage placed for an orthographic view is played orthographically: the main camera takes the switch at Init
// and the brain, which hands it the playing camera's pose and size every frame, leaves it so.
TEST_F(CameraFit, AnOrthographicStageCameraStaysOrthographicThroughTheBrain)
{
    UseFitting(0, 1, 0, 1, 1);
    engine::SceneObject& root = content::BuildStageTemplate(ShippedLayouts().at(0), nullptr);
    auto& stage = *root.GetComponent<puzzle::StagePositionView>();
    stage.PlayingCamera->Orthographic = true;
    stage.PlayingCamera->OrthographicSize = 7.5f;
    Fit(stage);
    Frames(2);
    EXPECT_TRUE(_main->Orthographic);
    EXPECT_FLOAT_EQ(_main->OrthographicSize, 7.5f);
}

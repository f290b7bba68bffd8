// The feel of the game's animations: durations (seconds), eases (ease codes), delays, offsets (world units
// unless marked as canvas units) and a few switches, authored with the game in assets/tuning.json. They are
// not downloaded; the master table `parameter` holds the balance values that are.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine
{
class Material;
struct Template;
} // namespace engine

namespace puzzle
{

enum class MovePieceSpeedType
{
    Speed = 0,
    Duration = 1,
};

// Written by name. Read from its name or number; anything else is an error line and Duration, the default,
// since the flight would otherwise be timed by a speed nobody chose.
void to_json(nlohmann::json& json, MovePieceSpeedType type);
void from_json(const nlohmann::json& json, MovePieceSpeedType& type);

struct ParameterData
{
    float ContinuousPieceMoveInterval = 0.1f;
    float DisplayGameClearDelay = 0.6f;
    float SelectingPieceOutlineFadeDuration = 0.1f;
    float SelectingPieceOutlineScaleFactor = 25;
    bool PushPieceTop = true;
    bool IsRotatePiece = false;
    float PickUpPiecePushPieceDuration = 0.45f;
    int PickUpPiecePushPieceEase = 10;
    float PutPiecePushPieceDuration = 0.45f;
    int PutPiecePushPieceEase = 27;
    float PutPieceDuration = 0.1f;
    int PutPieceMoveEase = 30;
    int PutPieceRotateEase = 30;
    float PutPieceSEDelay = 0.05f;
    float PutPieceEffectDelay = 0.05f;
    float PickUpPieceDuration = 0.3f;
    int PickUpPieceEase = 9;
    float PickUpPieceSEDelay = 0.05f;
    puzzle::MovePieceSpeedType MovePieceSpeedType = puzzle::MovePieceSpeedType::Duration;
    float MovePieceSpeed = 25;
    float MovePieceDuration = 0.15f;
    float MovePieceDurationToWaypoint = 0.05f;
    float ContainerWaitingForConfettiTime = 0.2f;
    // Canvas units.
    float TutorialIconPositionLocalOffsetY = -40;
    float TutorialMessageFadeDuration = 0.1f;
    float TutorialMessageDisplayDuration = 2;
    float TutorialMessageHideDurationOnClearLevel = 0.1f;
    float TutorialMessage_V1_0_3_ScaleSize = 1.05f;
    float TutorialMessage_V1_0_3_ScaleDuration = 0.5f;
    float TutorialFingerMoveDuration = 0.6f;
    float TutorialFingerMoveWorldPositionOffsetY = -0.5f;
    float TutorialFingerMoveWorldDistance = -0.4f;
    float TutorialFingerEnableGrayOutDelay = 0.2f;
    float TutorialFingerEnableGrayOutDuration = 0.2f;
    int TutorialFingerEnableGrayOutEase = 6;
    float TutorialFingerDisableGrayOutDelay = 0;
    float TutorialFingerDisableGrayOutDuration = 0.2f;
    int TutorialFingerDisableGrayOutEase = 6;
    float GiftProgressIncreaseDelay = 0;
    float GiftProgressIncreaseDuration = 0.5f;
    int GiftProgressIncreaseEase = 6;
    float SkinSceneUnlockSkinEffectScale = 0.4f;
    float NoThanksFadeDuration = 0.5f;
    int NoThanksFadeEase = 1;
    bool ShowFinger = true;
    bool ManualFingerSticky = true;
    float ManualFingerStickDuration = 0.2f;
    int ManualFingerStickEase = 6;
    float ManualFingerStickReleaseDuration = 0.2f;
    int ManualFingerStickReleaseEase = 6;
    float PutPieceEffect01InitialPositionOffset = 2;
    float PutPieceEffect01InitialPositionOffsetYFromCamera = -5;
    float PutPieceEffect01Duration = 0.25f;
    float PutPieceEffect01Interval = 0.12f;
    int PutPieceEffect01Ease = 4;
    float PutPieceEffect01SEDelay = 0.05f;
    bool PutPieceEffect01OrderYoyo = true;
    bool PutPieceEffect01Override = false;
    std::vector<int> PutPieceEffect01OverrideOrder;
};

// Each field once: the same list reads the file and writes the defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    ParameterData, ContinuousPieceMoveInterval, DisplayGameClearDelay, SelectingPieceOutlineFadeDuration,
    SelectingPieceOutlineScaleFactor, PushPieceTop, IsRotatePiece, PickUpPiecePushPieceDuration,
    PickUpPiecePushPieceEase, PutPiecePushPieceDuration, PutPiecePushPieceEase, PutPieceDuration, PutPieceMoveEase,
    PutPieceRotateEase, PutPieceSEDelay, PutPieceEffectDelay, PickUpPieceDuration, PickUpPieceEase, PickUpPieceSEDelay,
    MovePieceSpeedType, MovePieceSpeed, MovePieceDuration, MovePieceDurationToWaypoint, ContainerWaitingForConfettiTime,
    TutorialIconPositionLocalOffsetY, TutorialMessageFadeDuration, TutorialMessageDisplayDuration,
    TutorialMessageHideDurationOnClearLevel, TutorialMessage_V1_0_3_ScaleSize, TutorialMessage_V1_0_3_ScaleDuration,
    TutorialFingerMoveDuration, TutorialFingerMoveWorldPositionOffsetY, TutorialFingerMoveWorldDistance,
    TutorialFingerEnableGrayOutDelay, TutorialFingerEnableGrayOutDuration, TutorialFingerEnableGrayOutEase,
    TutorialFingerDisableGrayOutDelay, TutorialFingerDisableGrayOutDuration, TutorialFingerDisableGrayOutEase,
    GiftProgressIncreaseDelay, GiftProgressIncreaseDuration, GiftProgressIncreaseEase, SkinSceneUnlockSkinEffectScale,
    NoThanksFadeDuration, NoThanksFadeEase, ShowFinger, ManualFingerSticky, ManualFingerStickDuration,
    ManualFingerStickEase, ManualFingerStickReleaseDuration, ManualFingerStickReleaseEase,
    PutPieceEffect01InitialPositionOffset, PutPieceEffect01InitialPositionOffsetYFromCamera, PutPieceEffect01Duration,
    PutPieceEffect01Interval, PutPieceEffect01Ease, PutPieceEffect01SEDelay, PutPieceEffect01OrderYoyo,
    PutPieceEffect01Override, PutPieceEffect01OverrideOrder)

// The templates and materials the puzzle instantiates by reference; null where the content has none.
struct TemplateReferencesData
{
    const engine::Template* PieceOutline = nullptr;
    const engine::Template* FingerTutorial = nullptr;
    const engine::Template* UIConfetti = nullptr;
    std::shared_ptr<engine::Material> PieceShiningOverlayMaterial;
    std::shared_ptr<engine::Material> PieceOutlineMaterial;
};

} // namespace puzzle

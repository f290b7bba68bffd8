// A bonus roulette for a coin reward, shown in its own demo scene: an arrow swings over a half-circle gauge
// of coloured segments, each worth a multiplier; the reward button stops it and pays coins × multiplier,
// the close button pays the plain reward.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Button;
class Image;
class Label;
class SceneObject;
struct Template;
class Transform;
class UiRect;
} // namespace engine

namespace tools::roulette
{

// One segment of the gauge.
struct ArrowRateValue
{
    // Width in percent of the gauge.
    float _rate = 0;
    float _magnifyRate = 1;
    // Made at creation.
    engine::Ref<engine::Image> _cell;
    engine::Ref<engine::Image> _cellOn;
};

// A segment description that can replace the scene's list.
struct RouletteItemConfig
{
    float _displayRatePercent = 0;
    float _magnifyRate = 1;
    // 0xRRGGBBAA.
    uint32_t _color = 0xFFFFFFFF;
};

class RouletteView : public engine::Component
{
public:
    // Set by the scene. The segment template is an image with a child image named "On"; the label template
    // holds a label.
    const engine::Template* _rateCellObj = nullptr;
    const engine::Template* _textMagnificationObj = nullptr;
    engine::Ref<engine::SceneObject> _rouletteObj;
    engine::Ref<engine::SceneObject> _cellParentTrn;
    engine::Ref<engine::SceneObject> _bonusRouletteParentTrn;
    // The arrow, pointing up at angle 0.
    engine::Ref<engine::UiRect> _arrowTrn;
    std::vector<ArrowRateValue> _magnifyRateList;
    std::vector<glm::vec4> _colorList = {
        glm::vec4(158, 85, 233, 255) / 255.0f, glm::vec4(0, 193, 234, 255) / 255.0f,
        glm::vec4(215, 33, 33, 255) / 255.0f,  glm::vec4(166, 234, 0, 255) / 255.0f,
        glm::vec4(158, 85, 233, 255) / 255.0f,
    };

    // With configs, they replace the segments and their colours; then the gauge is made and the arrow swings.
    void Init(const std::optional<std::vector<RouletteItemConfig>>& overrideItemConfigs);
    void Create();
    void SetEvent();
    void UpdateBonusRate();
    void UpdateArrowIcon();
    // Stops the swing on the segment under the arrow and gives its multiplier.
    float StopArrow();

    // The arrow's place on the gauge, 0 (left) to 100 (right), and its angle in degrees, for a swing phase.
    static float GaugePercent(float arrowRate);
    static float ArrowAngle(float arrowRate);
    // The first segment whose running sum of widths reaches `percent`; 0 when none does.
    static int SegmentAt(const std::vector<ArrowRateValue>& segments, float percent);

    float ArrowRate() const { return _arrowRate; }
    void SetArrowRate(float arrowRate) { _arrowRate = arrowRate; }
    int BonusRateIndex() const { return _bonusRateIndex; }
    bool ActiveArrowMove() const { return _activeArrowMove; }
    engine::Observable<float> OnUpdateBonusRate() const { return _onUpdateBonusRate.AsObservable(); }

private:
    int _bonusRatePrevIndex = -1;
    int _bonusRateIndex = 0;
    bool _activeArrowMove = true;
    float _arrowRate = 90;
    engine::Subject<float> _onUpdateBonusRate;
};

class RoulettePanel : public engine::Component
{
public:
    // Set by the scene.
    engine::Ref<RouletteView> _roulette;
    engine::Ref<engine::Button> _rewardBtn;
    engine::Ref<engine::Label> _rewardBtnText;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Label> _closeBtnText;

    void Init(int coinCount);
    // Stops the arrow and shows the win; gives the multiplier.
    float StopRoulette();
    // Closes the panel after `time` seconds of scaled time.
    void StartAutoClose(float time);

    int CoinCount() const { return _coinCount; }
    engine::Observable<engine::Unit> OnClickCloseBtn() const { return _onClickCloseBtn.AsObservable(); }

private:
    int _coinCount = 0;
    engine::Subject<engine::Unit> _onClickCloseBtn;
};

class DemoScene : public engine::Component
{
public:
    // Set by the scene.
    engine::Ref<RoulettePanel> _roulettePanel;

    void OnStarted() override;
    void OnFrame() override;

    // Once: stops the roulette, logs the win and closes after 2 s.
    void ReciveRouletteReward();
    void Close();
    bool IsReciveReward() const { return _isReciveReward; }

private:
    bool _isReciveReward = false;
};

} // namespace tools::roulette

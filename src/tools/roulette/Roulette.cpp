/*
 * Swings an arrow over a half-circle gauge and turns the place where it stops into a multiplier
 * for a coin reward. One growing phase, _arrowRate, drives the view: on each frame of the swing it
 * is advanced, the segment under the arrow is looked up and the arrow is turned to match. A change
 * of segment goes out as a stream, which the panel shows as the reward text. The panel's close
 * stream, fed by the close button and the automatic close, ends in the demo scene, where the
 * payout is a log line.
 */
#include "tools/roulette/Roulette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace tools::roulette
{
namespace
{
// Red sits in the top byte and alpha in the lowest, so 0x9E55E9FF gives 158, 85, 233 and 255, each
// divided by 255.
glm::vec4 ColorOf(uint32_t rgba)
{
    return glm::vec4((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF) / 255.0f;
}

engine::SceneObject& Copy(const engine::Template& source, engine::SceneObject& parent)
{
    return engine::Resources::Instantiate(source, &parent);
}
} // namespace

// Folds the phase into a triangle wave: 0 gives 100, 90 gives 50, 180 gives 0 and 270 gives 50
// again. The floor brings negative phases into the same turn, so -90 counts as 270.
float RouletteView::GaugePercent(float arrowRate)
{
    const float r = arrowRate - 360 * std::floor(arrowRate / 360);
    const float x = std::abs(std::clamp(r, 0.0f, 360.0f) - 180);
    return x / 1.8f;
}

// The 100 percent span 180 degrees: 0 percent gives 90, 50 gives 0 and 100 gives -90.
float RouletteView::ArrowAngle(float arrowRate)
{
    return 90 - GaugePercent(arrowRate) * 1.8f;
}

// With widths 20, 30 and 50 the sums are 20, 50 and 100: 50 percent still belongs to index 1, and
// anything just above it to index 2.
int RouletteView::SegmentAt(const std::vector<ArrowRateValue>& segments, float percent)
{
    float sum = 0;
    for (size_t i = 0; i < segments.size(); ++i)
    {
        sum += segments[i]._rate;
        if (sum >= percent)
        {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Call it once per view: a second call would add another set of cells and a second frame
// subscription, doubling the arrow's speed. An empty override list differs from none: it clears
// the segments, and StopArrow then gives 1.
void RouletteView::Init(const std::optional<std::vector<RouletteItemConfig>>& overrideItemConfigs)
{
    if (overrideItemConfigs)
    {
        _magnifyRateList.clear();
        _colorList.clear();
        for (const RouletteItemConfig& config : *overrideItemConfigs)
        {
            ArrowRateValue value;
            value._rate = config._displayRatePercent;
            value._magnifyRate = config._magnifyRate;
            _magnifyRateList.push_back(value);
            _colorList.push_back(ColorOf(config._color));
        }
    }
    Create();
    SetEvent();
}

void RouletteView::Create()
{
    const engine::Template* cellTemplate = _rateCellObj;
    const engine::Template* labelTemplate = _textMagnificationObj;
    engine::SceneObject* cellParent = _cellParentTrn.Get();
    engine::SceneObject* labelParent = _bonusRouletteParentTrn.Get();
    if (!cellTemplate || !labelTemplate || !cellParent || !labelParent)
    {
        // Init goes on to SetEvent even so, and the arrow swings without a gauge.
        engine::Log::Error("[Roulette] the gauge's templates or parents are missing");
        return;
    }
    float cellWidth = 0;
    float cellHeight = 0;
    float s = 0;
    for (size_t i = 0; i < _magnifyRateList.size(); ++i)
    {
        ArrowRateValue& segment = _magnifyRateList[i];
        s += segment._rate;
        engine::SceneObject& cell = Copy(*cellTemplate, *cellParent);
        // Each cell is filled from the start of the gauge up to its running sum, so later cells
        // overlap earlier ones and have to lie behind them. Widths 20, 30 and 50 give fills of
        // 0.1, 0.25 and 0.5, of which only the last stretch stays visible.
        cell.GetTransform().SetAsFirstSibling();
        if (auto* rect = cell.GetComponent<engine::UiRect>())
        {
            rect->Position = {0, 0};
            cellWidth = rect->Size.x;
            cellHeight = rect->Size.y;
        }
        auto* image = cell.GetComponent<engine::Image>();
        engine::SceneObject* on = cell.Find("On");
        auto* onImage = on ? on->GetComponent<engine::Image>() : nullptr;
        // The gauge is half of the image's full turn.
        const float fill = s / 100 / 2;
        if (image)
        {
            image->Color = i < _colorList.size() ? _colorList[i] : glm::vec4(1);
            image->FillAmount = fill;
            segment._cell = *image;
        }
        if (onImage)
        {
            onImage->FillAmount = fill;
            segment._cellOn = *onImage;
            on->SetActive(false);
        }

        engine::SceneObject& label = Copy(*labelTemplate, *labelParent);
        if (auto* text = label.GetComponentInChildren<engine::Label>())
        {
            text->SetText(fmt::format("x{}", segment._magnifyRate));
        }
        // Degrees from the left end to the segment's centre. For a width of 30 ending at 50 this
        // is (50 - 15) * 1.8 = 63, and the label goes at 180 - 63 = 117 degrees, counted
        // anticlockwise from the right.
        const float middle = (s - segment._rate / 2) * 1.8f;
        const float angle = glm::radians(180 - middle);
        if (auto* rect = label.GetComponent<engine::UiRect>())
        {
            rect->Position =
                glm::vec2(std::cos(angle), std::sin(angle)) * (cellWidth / 2 / 1.4f) - glm::vec2(0, cellHeight / 2);
        }
    }
}

void RouletteView::SetEvent()
{
    engine::Streams::EveryFrame().Subscribe(*this,
                                            [this](const engine::Unit&)
                                            {
                                                if (!_activeArrowMove)
                                                {
                                                    return;
                                                }
                                                // At 180 units of phase per second the arrow crosses
                                                // the gauge in one second. The phase is not wrapped
                                                // here, since GaugePercent does that.
                                                _arrowRate += engine::Time::DeltaTime() * 180;
                                                UpdateBonusRate();
                                                UpdateArrowIcon();
                                            });
}

void RouletteView::UpdateBonusRate()
{
    const int index = SegmentAt(_magnifyRateList, GaugePercent(_arrowRate));
    _bonusRatePrevIndex = _bonusRateIndex;
    _bonusRateIndex = index;
    // Subscribers and highlights are touched only when the segment changes. The empty check is
    // needed because SegmentAt gives 0 even for an empty list.
    if (_bonusRatePrevIndex == _bonusRateIndex || _magnifyRateList.empty())
    {
        return;
    }
    _onUpdateBonusRate.OnNext(_magnifyRateList[static_cast<size_t>(index)]._magnifyRate);
    for (size_t i = 0; i < _magnifyRateList.size(); ++i)
    {
        if (engine::Image* on = _magnifyRateList[i]._cellOn.Get())
        {
            on->Object().SetActive(static_cast<int>(i) == index);
        }
    }
}

void RouletteView::UpdateArrowIcon()
{
    if (engine::UiRect* arrow = _arrowTrn.Get())
    {
        engine::Transform& transform = arrow->GetTransform();
        glm::vec3 angles = transform.LocalEulerAngles();
        angles.z = ArrowAngle(_arrowRate);
        transform.SetLocalEulerAngles(angles);
    }
}

float RouletteView::StopArrow()
{
    // Refreshed before the freeze so that the index matches the current phase, even if
    // SetArrowRate moved it since the last frame.
    UpdateBonusRate();
    UpdateArrowIcon();
    _activeArrowMove = false;
    if (_magnifyRateList.empty())
    {
        return 1;
    }
    return _magnifyRateList[static_cast<size_t>(_bonusRateIndex)]._magnifyRate;
}

void RoulettePanel::Init(int coinCount)
{
    _coinCount = coinCount;
    if (engine::Label* text = _closeBtnText.Get())
    {
        text->SetText(fmt::format("${0} is enough", coinCount));
    }
    if (RouletteView* roulette = _roulette.Get())
    {
        roulette->Init(std::nullopt);
        roulette->OnUpdateBonusRate().Subscribe(*this,
                                                [this](float multiplier)
                                                {
                                                    if (engine::Label* text = _rewardBtnText.Get())
                                                    {
                                                        text->SetText(fmt::format("+{0}", _coinCount * multiplier));
                                                    }
                                                });
    }
    if (engine::Button* close = _closeBtn.Get())
    {
        close->OnClick().Subscribe(*this,
                                   [this]
                                   {
                                       if (engine::Button* reward = _rewardBtn.Get())
                                       {
                                           reward->Object().SetActive(false);
                                       }
                                       _onClickCloseBtn.OnNext(engine::Unit{});
                                   });
    }
}

float RoulettePanel::StopRoulette()
{
    const float multiplier = _roulette ? _roulette->StopArrow() : 1.0f;
    if (engine::Button* reward = _rewardBtn.Get())
    {
        reward->Object().SetActive(false);
    }
    // Written after StopArrow, which may publish a last change and set this text with a plus sign.
    // With 10 coins and 1.25 it ends as 12.5.
    if (engine::Label* text = _rewardBtnText.Get())
    {
        text->SetText(fmt::format("{0}", multiplier * static_cast<float>(_coinCount)));
    }
    if (engine::Label* text = _closeBtnText.Get())
    {
        text->SetText("Tap to Next Stage");
    }
    return multiplier;
}

void RoulettePanel::StartAutoClose(float time)
{
    engine::Tweens::DelayedCall(
        *this, time, [this] { _onClickCloseBtn.OnNext(engine::Unit{}); }, engine::TimeMode::Scaled);
}

void DemoScene::OnStarted()
{
    RoulettePanel* panel = _roulettePanel.Get();
    if (!panel)
    {
        engine::Log::Error("[Roulette] the demo has no panel");
        return;
    }
    panel->Init(10);
    if (engine::Button* reward = panel->_rewardBtn.Get())
    {
        reward->OnClick().Subscribe(*this, [this] { ReciveRouletteReward(); });
    }
    panel->OnClickCloseBtn().Subscribe(*this, [this](engine::Unit) { Close(); });
}

void DemoScene::OnFrame()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::R))
    {
        if (engine::Scene* scene = engine::World::I().ActiveScene())
        {
            engine::World::I().LoadScene(scene->Name());
        }
    }
}

void DemoScene::ReciveRouletteReward()
{
    if (_isReciveReward)
    {
        return;
    }
    RoulettePanel* panel = _roulettePanel.Get();
    const float multiplier = panel ? panel->StopRoulette() : 1.0f;
    engine::Log::Info(fmt::format("{0}倍が当選しました!!", multiplier));
    // Set before the delayed close fires, so that Close finds the reward taken and skips the plain
    // one.
    _isReciveReward = true;
    if (panel)
    {
        panel->StartAutoClose(2);
    }
}

void DemoScene::Close()
{
    // True when the player closes without claiming. Setting the flag keeps a later call from
    // granting the plain reward again.
    if (!_isReciveReward)
    {
        engine::Log::Info("報酬未受け取りなので、通常の報酬を付与する");
        _isReciveReward = true;
    }
    engine::Log::Info("閉じる");
}

} // namespace tools::roulette

// The stage scene's view root: the shared view model, the main light, the item buttons with their counters
// and badges, the home and back buttons, the tutorial overlay and the pulsing add-container guide. The
// presenter drives them; this class only shows.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Stream.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "puzzle/views/TessaryViewModel.h"

namespace engine
{
class Button;
class Label;
class Light;
class UiRect;
} // namespace engine

namespace puzzle
{

class PieceContainerView;
class PieceView;
class PuzzleDTO;
class TutorialView;

class TessaryRootView : public engine::Component
{
public:
    // The controls the in-game view wires in; any may be missing.
    struct Parts
    {
        engine::Light* DirectionalLight = nullptr;
        engine::Button* RevertItemButton = nullptr;
        engine::Label* RevertItemCount = nullptr;
        engine::UiRect* RevertItemCountPop = nullptr;
        engine::UiRect* RevertItemAdPop = nullptr;
        engine::Button* AddContainerItemButton = nullptr;
        engine::Label* AddContainerItemCount = nullptr;
        engine::UiRect* AddContainerItemCountPop = nullptr;
        engine::UiRect* AddContainerItemAdPop = nullptr;
        engine::UiRect* AddContainerGuideImage = nullptr;
        // The words shown with the guide; their ribbon is the label's parent.
        engine::Label* AddContainerGuideText = nullptr;
        engine::Button* ResetItemButton = nullptr;
        engine::Button* HomeButton = nullptr;
        engine::Button* BackToNormalStageButton = nullptr;
        puzzle::TutorialView* TutorialView = nullptr;
    };
    void SetParts(const Parts& parts);

    // Seconds the guide stays up at least before a press hides it.
    static constexpr float AddContainerGuideMinimumSeconds = 3;

    TessaryViewModel& Model() { return *_model; }
    engine::Light* DirectionalLight() const { return _directionalLight.Get(); }
    engine::Button* RevertItemButton() const { return _revertItemButton.Get(); }
    engine::Label* RevertItemCount() const { return _revertItemCount.Get(); }
    engine::UiRect* RevertItemCountPop() const { return _revertItemCountPop.Get(); }
    engine::UiRect* RevertItemAdPop() const { return _revertItemAdPop.Get(); }
    engine::Button* AddContainerItemButton() const { return _addContainerItemButton.Get(); }
    engine::Label* AddContainerItemCount() const { return _addContainerItemCount.Get(); }
    engine::UiRect* AddContainerItemCountPop() const { return _addContainerItemCountPop.Get(); }
    engine::UiRect* AddContainerItemAdPop() const { return _addContainerItemAdPop.Get(); }
    engine::Button* ResetItemButton() const { return _resetItemButton.Get(); }
    engine::Button* HomeButton() const { return _homeButton.Get(); }
    engine::Button* BackToNormalStageButton() const { return _backToNormalStageButton.Get(); }
    puzzle::TutorialView* TutorialView() const { return _tutorialView.Get(); }
    bool ActivtingAddContainerGuide() const { return _activtingAddContainerGuide; }

    // Fills the view model; the overlay gets its two message layouts from the parameter table. `dto` is not
    // read.
    void Setup(const PuzzleDTO* dto, const std::vector<PieceView*>& pieceViews,
               const std::vector<PieceContainerView*>& containerViews);
    // Euler angles in degrees.
    void SetupDirectionalLight(glm::vec3 lightRotation);
    void SetupAddContainerGuide();
    // Shows the guide pulsing and records the stage as the last guided one; a press after the minimum time
    // hides it again.
    void ActivateAddContainerGuide();
    void DeactivateAddContainerGuide();
    bool AddContainerGuidePulsing() const;

private:
    // The guide's words with their ribbon, in the master's text.
    void ShowAddContainerGuideText(bool show);

    std::unique_ptr<TessaryViewModel> _model = std::make_unique<TessaryViewModel>();
    engine::Ref<engine::Light> _directionalLight;
    engine::Ref<engine::Button> _revertItemButton;
    engine::Ref<engine::Label> _revertItemCount;
    engine::Ref<engine::UiRect> _revertItemCountPop;
    engine::Ref<engine::UiRect> _revertItemAdPop;
    engine::Ref<engine::Button> _addContainerItemButton;
    engine::Ref<engine::Label> _addContainerItemCount;
    engine::Ref<engine::UiRect> _addContainerItemCountPop;
    engine::Ref<engine::UiRect> _addContainerItemAdPop;
    engine::Ref<engine::UiRect> _addContainerGuideImage;
    engine::Ref<engine::Label> _addContainerGuideText;
    engine::Tween _guidingAddContainerTween;
    // The current showing's check for a press after its minimum time.
    engine::Subscription _addContainerGuideCheck;
    glm::vec3 _addContainerGuideImageScaleCache{1};
    bool _activtingAddContainerGuide = false;
    engine::Ref<engine::Button> _resetItemButton;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _backToNormalStageButton;
    engine::Ref<puzzle::TutorialView> _tutorialView;
};

} // namespace puzzle

// The stage's teaching overlay: a permanent text on the first stages, short warnings when a put is refused
// (after which the permanent text returns), one hint icon per container telling, while a piece is held,
// which containers would take it, and a rising "full" notice over a container that refused a piece.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace engine
{
class Canvas;
class Label;
class UiGroup;
class UiRect;
struct Template;
} // namespace engine

namespace puzzle
{

class PieceContainerView;
class PieceModel;
class TessaryViewModel;

// Which of the two message layouts a kind of message uses.
enum class TutorialTextShowType
{
    V1_0_2 = 1,
    V1_0_3 = 2,
};

enum class TutorialType
{
    Tutorial01 = 0,
    Tutorial02 = 1,
    SameColor = 2,
    MaximumNumber = 3,
    // The line of the first stage whose covered pieces the hand shows.
    HiddenPieces = 4,
};

// One container's hint while a piece is held: a tick, a cross, or the "full" text.
class TutorialContainerInfomationIcon : public engine::Component
{
public:
    enum class InformationType
    {
        Correct = 0,
        NotSameColor = 1,
        Full = 2,
    };

    // The icon's own rect is its root's; the text's colour as given is the one it shows in.
    void SetParts(engine::Sprite correctSprite, engine::Sprite notSameColorSprite, engine::Image* icon,
                  engine::Label* text);

    void Setup(engine::UiRect& parentRectTransform);
    void ActivateIcon(InformationType type);
    void SetIconPosition(const PieceContainerView& view);
    // A running full notice keeps running, hidden.
    void DeactivateIcon();
    void FadeFullIcon(const PieceContainerView& view);

private:
    glm::vec2 GetInitPos(const PieceContainerView& view) const;

    engine::Sprite _correctSprite;
    engine::Sprite _notSameColorSprite;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _text;
    glm::vec4 _textColor{1};
    engine::Ref<engine::UiRect> _rectTransform;
    engine::Ref<engine::Canvas> _rootCanvas;
    engine::Ref<engine::UiRect> _parentRect;
    engine::TweenHandle _tweenCache;
    float _waitForFadeFullIconTime = 0;
    // Canvas units the full notice drops in by, and its fade, seconds.
    static constexpr float _fadeYPosDiff = 20;
    static constexpr float _fadeTime = 0.25f;
};

class TutorialView : public engine::Component
{
public:
    struct Parts
    {
        engine::Label* MessageTextV102 = nullptr;
        engine::Label* MessageTextV103 = nullptr;
        engine::UiRect* MessageContainerV102 = nullptr;
        engine::UiRect* MessageContainerV103 = nullptr;
        engine::UiGroup* MessageCanvasGroup = nullptr;
        engine::UiRect* SafeArea = nullptr;
        // Instantiated once per container; its root carries a TutorialContainerInfomationIcon.
        const engine::Template* TutorialIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    // The message word of a type; empty for any other value.
    static std::string WordOf(TutorialType tutorialType);

    void Setup(TessaryViewModel& model, TutorialTextShowType temporaryTextShowType,
               TutorialTextShowType permanentTextShowType);
    // Once per stage; a second call makes nothing.
    void SetupTutorialIcons(const std::vector<PieceContainerView*>& containers);
    void ActivateFullIconFade(const PieceContainerView& container);
    // A warning cuts a running one short; the permanent text comes back at its end.
    void ActivateTemporaryTutorial(TutorialType tutorialType);
    // Kept until the stage is cleared.
    void ActivatePermanentTutorial(TutorialType tutorialType);
    // Without a piece every icon hides.
    void UpdateCorrectIcons(const PieceContainerView* touchContainer, const PieceModel* pickingPiece);
    // As UpdateCorrectIcons, but the icon of a container that is not full is left as it is.
    void UpdateIsCorrectIconsFull(const PieceContainerView* touchContainer, const PieceModel* pickingPiece);

    bool IsDisplayingPermanentTutorial() const { return _isDisplayingPermanentTutorial; }
    float MessageAlpha() const;

private:
    engine::Label* TextOf(TutorialTextShowType type) const;
    engine::UiRect* BoxOf(TutorialTextShowType type) const;
    void ShowBox(TutorialTextShowType type, const std::string& text);
    engine::Tween FadeTo(float alpha, float seconds);
    // The icons for a held piece; with fullOnly those of containers that are not full stay as they are.
    void RefreshIcons(const PieceContainerView* touchContainer, const PieceModel* pickingPiece, bool fullOnly);

    engine::Ref<engine::Label> _messageTextV102;
    engine::Ref<engine::Label> _messageTextV103;
    engine::Ref<engine::UiRect> _messageContainerV102;
    engine::Ref<engine::UiRect> _messageContainerV103;
    engine::Ref<engine::UiGroup> _messageCanvasGroup;
    TutorialTextShowType _temporaryTextShowType = TutorialTextShowType::V1_0_2;
    TutorialTextShowType _permanentTextShowType = TutorialTextShowType::V1_0_2;
    engine::TweenHandle _tutorialTweenCache;
    bool _isDisplayingPermanentTutorial = false;
    std::string _permanentTutorialTextCache;
    TessaryViewModel* _model = nullptr;
    engine::Ref<engine::UiRect> _safeArea;
    const engine::Template* _tutorialIcon = nullptr;
    bool _hasIcons = false;
    std::vector<std::pair<engine::Ref<PieceContainerView>, engine::Ref<TutorialContainerInfomationIcon>>>
        _iconPairCache;
};

} // namespace puzzle

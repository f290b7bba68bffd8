// The reward popups, each with a 3D preview drawn into a texture: an item, a skin (with a joy animation), a
// special skin for coins, and the box pick, where three keys open three of nine boxes holding coins or a
// skin. They are building blocks: each makes its preview's texture in Init and lets it go when hidden.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/game/SkinDAO.h"
#include "engine/async/Task.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "framework/popups/BaseAnimator.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

// The preview's camera, picture and texture, shared by the four popups.
struct RenderTexturePreview
{
    engine::Ref<engine::Camera> _renderTextureCamera;
    engine::Ref<engine::TextureImage> _rawImage;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    // The 3D stage the camera looks at; it goes with the popup.
    engine::Ref<engine::SceneObject> _previewStage;

    // 1024 x 1024 with a depth buffer; the camera draws into it and the picture shows it.
    void Create();
    // Clears the camera's target and the picture, and lets the texture go.
    void Release();
    void DestroyStage();
};

// A popup with a 3D preview: its texture is made by ShowPreview and let go when the popup hides or goes.
class PreviewPopup : public framework::BasePopup
{
public:
    // Set by the template.
    RenderTexturePreview Preview;

    void CreateRenderTexture() { Preview.Create(); }
    void ReleaseRenderTexture() { Preview.Release(); }
    void OnDestroyed() override;

protected:
    // Makes the texture, which goes with the popup's hide, before the popup is destroyed.
    void ShowPreview();
};

// The item and the skin popups: a preview, a get and a close button, and a show animation that calls back
// after 1.5 s of game time. They differ only in the clip the animation plays first.
class ClaimPreviewPopup : public PreviewPopup
{
public:
    // Set by the template.
    engine::Ref<engine::Button> GetBtn;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<framework::BaseAnimator> _animator;

    using BasePopup::Init;
    void Init(const data::game::SkinDTO& skin);
    // Plays the popup's clip on the preview (when it has one), waits 1.5 s of game time, then calls back.
    engine::Task<> ShowAnimation(std::function<void()> callBack);

protected:
    // The animator clip that opens the show animation; empty plays none.
    virtual std::string_view ShowClip() const { return {}; }
};

class ItemPopup final : public ClaimPreviewPopup
{
};

class NormalSkinPopup final : public ClaimPreviewPopup
{
protected:
    std::string_view ShowClip() const override { return "Joy"; }
};

class SpecialSkinPopup : public PreviewPopup
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _coinText;
    engine::Ref<engine::Button> _getCoinBtn;

    using BasePopup::Init;
    void Init(const data::game::SkinDTO& skin, const std::function<void(const data::game::SkinDTO&)>& onClick);
};

// One box of the pick: it idles after a random delay and opens once, adding its coins.
class BoxCell : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<framework::BaseAnimator> _animator;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Label> _coin;
    engine::Ref<engine::SceneObject> _skinItem;
    engine::Ref<engine::SceneObject> _coinItem;
    engine::Ref<engine::TextureImage> _skinImage;

    // No coins means the box holds the skin.
    void Init(int coin, std::function<void()> onClick, const data::game::SkinDTO& skin);
    engine::Task<> PlayBoxWaitAnimation();
    void SetInteractableBtn(bool enable);
    void SetSkin(const std::shared_ptr<engine::RenderTexture>& texture);
    bool IsOpened() const { return _isClick; }

private:
    bool _isClick = false;
};

class KeyCell : public engine::Component
{
public:
    // Set by the template: the mark of an available key.
    engine::Ref<engine::SceneObject> _onKey;

    void ShowOnKey();
    void HideOnKey();
};

class SelectBoxPopup : public PreviewPopup
{
public:
    // Set by the template.
    std::vector<engine::Ref<BoxCell>> _boxCells;
    std::vector<engine::Ref<KeyCell>> _keyCells;
    engine::Ref<engine::Button> _retryKeyBtn;
    engine::Ref<engine::UiGroup> _btnGroup;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Image> _coinImage;

    using BasePopup::Init;
    void Init(const data::game::SkinDTO& skin);
    // Does nothing: the boxes' skin comes from the preview.
    void GenerateSkin(const data::game::SkinDTO& skin);
    // Uses a key; the last one locks the boxes and shows the buttons (without the retry after two retries).
    void DecreaseKey();
    // Three keys again, one retry more.
    void ResetKey();
    void SetAllBoxCellInteractable(bool enable);

    int KeyCount() const { return _keyCount; }
    int RetryCount() const { return _retryCount; }
    int BoxCount() const { return _boxCount; }

private:
    int _keyCount = 3;
    int _retryCount = 0;
    int _boxCount = 9;
};

} // namespace scenes

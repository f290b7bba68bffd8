/*
 * Runs the previews of the reward popups and the rules of the box pick. Each popup's Init makes a
 * texture that links the stage camera to the picture on screen; hiding and destruction both let it
 * go, so the release has to stand being run twice. In the box pick a clicked box adds its own
 * coins and then calls back, but it does not spend a key: keys are counted apart, by DecreaseKey
 * and ResetKey.
 */
#include "scenes/popups/RewardPopups.h"

#include "engine/async/Task.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "services/PlayerService.h"

namespace scenes
{
namespace
{
constexpr int kPreviewPixels = 1024;
constexpr float kShowSeconds = 1.5f;
} // namespace

void RenderTexturePreview::Create()
{
    // A repeated call first undoes the earlier one, so the camera and the picture both move to the
    // new texture.
    Release();
    _renderTexture = engine::RenderTexture::Create(kPreviewPixels, kPreviewPixels);
    if (engine::Camera* camera = _renderTextureCamera.Get())
    {
        // The target is set before the camera is enabled, so the camera does not start without a
        // texture.
        camera->Target = _renderTexture;
        camera->SetEnabled(true);
    }
    if (engine::TextureImage* image = _rawImage.Get())
    {
        image->Source = _renderTexture->ColorTexture();
    }
}

void RenderTexturePreview::Release()
{
    // Without a texture the camera would draw to the screen.
    if (engine::Camera* camera = _renderTextureCamera.Get())
    {
        camera->Target = nullptr;
        camera->SetEnabled(false);
    }
    if (engine::TextureImage* image = _rawImage.Get())
    {
        image->Source = nullptr;
    }
    _renderTexture.reset();
}

void RenderTexturePreview::DestroyStage()
{
    if (engine::SceneObject* stage = _previewStage.Get())
    {
        engine::World::I().Destroy(*stage);
    }
}

// --- PreviewPopup ---

void PreviewPopup::ShowPreview()
{
    CreateRenderTexture();
    // Each call adds a subscription. Extra releases do no harm, as they find the texture already
    // gone.
    OnHide().Subscribe(*this, [this] { ReleaseRenderTexture(); });
}

void PreviewPopup::OnDestroyed()
{
    // Covers a popup that is destroyed without having been hidden; after a hide this is a second
    // release.
    Preview.Release();
    Preview.DestroyStage();
    BasePopup::OnDestroyed();
}

// --- ItemPopup, NormalSkinPopup ---

void ClaimPreviewPopup::Init(const data::game::SkinDTO&)
{
    ShowPreview();
}

engine::Task<> ClaimPreviewPopup::ShowAnimation(std::function<void()> callBack)
{
    if (framework::BaseAnimator* animator = _animator.Get(); animator && !ShowClip().empty())
    {
        animator->Play(std::string(ShowClip()), nullptr);
    }
    // The wait is a fixed time, not the end of the clip: the callback comes after it even when
    // there is no animator or no clip, and a longer clip is still playing then.
    co_await engine::Seconds(kShowSeconds);
    if (callBack)
    {
        callBack();
    }
}

// --- SpecialSkinPopup ---

void SpecialSkinPopup::Init(const data::game::SkinDTO&, const std::function<void(const data::game::SkinDTO&)>&)
{
    ShowPreview();
}

// --- BoxCell ---

void BoxCell::Init(int coin, std::function<void()> onClick, const data::game::SkinDTO&)
{
    engine::Routines::Start(*this, PlayBoxWaitAnimation());
    if (engine::Button* button = _btn.Get())
    {
        button->OnClick().Subscribe(*this,
                                    [this, coin, onClick = std::move(onClick)]
                                    {
                                        // The button is not disabled by a click, so this flag is
                                        // what keeps a box from paying twice.
                                        if (_isClick)
                                        {
                                            return;
                                        }
                                        _isClick = true;
                                        if (framework::BaseAnimator* animator = _animator.Get())
                                        {
                                            animator->Play("BoxOpen", nullptr);
                                        }
                                        // The flag is already set and the coins are added before
                                        // onClick runs, so IsOpened() is true inside the callback.
                                        // A skin box adds 0.
                                        services::PlayerService::I().AddCoin(coin);
                                        if (onClick)
                                        {
                                            onClick();
                                        }
                                    });
    }
    // Exactly one of the two items shows: 0 coins activates the skin, while 50 activates the coins
    // and writes "50". With 0 the label keeps its old text.
    if (engine::SceneObject* skin = _skinItem.Get())
    {
        skin->SetActive(coin == 0);
    }
    if (engine::SceneObject* coins = _coinItem.Get())
    {
        coins->SetActive(coin != 0);
    }
    if (engine::Label* label = _coin.Get(); label && coin != 0)
    {
        label->SetText(std::to_string(coin));
    }
}

engine::Task<> BoxCell::PlayBoxWaitAnimation()
{
    // Each box draws its own delay of up to a second, so the idle clips do not all start together.
    co_await engine::Seconds(engine::Random::Range(0.0f, 1.0f));
    // The box may have been opened during the delay; without this test the idle clip would start
    // over "BoxOpen".
    if (!_isClick)
    {
        if (framework::BaseAnimator* animator = _animator.Get())
        {
            animator->Play("BoxWait@Roop", nullptr);
        }
    }
}

void BoxCell::SetInteractableBtn(bool enable)
{
    if (engine::Button* button = _btn.Get())
    {
        button->Interactable = enable;
    }
}

void BoxCell::SetSkin(const std::shared_ptr<engine::RenderTexture>& texture)
{
    if (engine::TextureImage* image = _skinImage.Get())
    {
        image->Source = texture ? texture->ColorTexture() : nullptr;
    }
}

// --- KeyCell ---

void KeyCell::ShowOnKey()
{
    if (engine::SceneObject* mark = _onKey.Get())
    {
        mark->SetActive(true);
    }
}

void KeyCell::HideOnKey()
{
    if (engine::SceneObject* mark = _onKey.Get())
    {
        mark->SetActive(false);
    }
}

// --- SelectBoxPopup ---

void SelectBoxPopup::Init(const data::game::SkinDTO&)
{
    ShowPreview();
}

void SelectBoxPopup::GenerateSkin(const data::game::SkinDTO&) {}

void SelectBoxPopup::DecreaseKey()
{
    // No key is left to use.
    if (_keyCount <= 0)
    {
        return;
    }
    _keyCount -= 1;
    // The new count is also the index of the key just used: going from 3 to 2 hides cell 2, so
    // marks go out from the last to the first. The test allows for fewer cells than keys.
    if (static_cast<size_t>(_keyCount) < _keyCells.size())
    {
        if (KeyCell* key = _keyCells[static_cast<size_t>(_keyCount)].Get())
        {
            key->HideOnKey();
        }
    }
    if (_keyCount != 0)
    {
        return;
    }
    // ResetKey has run twice by now. Hiding the parent also hides whatever else stands beside the
    // retry button.
    if (_retryCount == 2)
    {
        if (engine::Button* retry = _retryKeyBtn.Get(); retry && retry->Object().Parent())
        {
            retry->Object().Parent()->SetActive(false);
        }
    }
    SetAllBoxCellInteractable(false);
    if (engine::UiGroup* group = _btnGroup.Get())
    {
        group->Object().SetActive(true);
        // The tween goes on after this call returns, so it holds a Ref and skips its step if the
        // group is gone. The fade starts from the group's present alpha.
        engine::Ref<engine::UiGroup> fade(*group);
        engine::Tweens::Between<float>(*this, group->Alpha, 1.0f, 0.3f,
                                       [fade](float alpha)
                                       {
                                           if (engine::UiGroup* live = fade.Get())
                                           {
                                               live->Alpha = alpha;
                                           }
                                       });
    }
}

void SelectBoxPopup::ResetKey()
{
    _keyCount = 3;
    // Read by DecreaseKey when the keys run out. Three keys at the start and two refills make
    // nine, as many as _boxCount.
    _retryCount += 1;
    for (const engine::Ref<KeyCell>& key : _keyCells)
    {
        if (KeyCell* cell = key.Get())
        {
            cell->ShowOnKey();
        }
    }
}

void SelectBoxPopup::SetAllBoxCellInteractable(bool enable)
{
    for (const engine::Ref<BoxCell>& box : _boxCells)
    {
        if (BoxCell* cell = box.Get())
        {
            // Opened boxes are switched too, but their own click flag still keeps them from
            // opening again.
            cell->SetInteractableBtn(enable);
        }
    }
}

} // namespace scenes

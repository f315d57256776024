/*
 * Switches an image between its original material and a grey one of its own. Setters and the
 * per-frame check both end in `UpdateGrayscaleMaterial`, which makes the grey material if needed,
 * notes the settings it handles and then sets one of the two materials. The noted settings let
 * `LateUpdate` act only on a real change.
 */
#include "ui/common/effects/UIGrayscaleImage.h"

namespace App::UI::Utility {

const int UIGrayscaleImage::EffectAmountID = Shader::PropertyToID("_EffectAmount");

void UIGrayscaleImage::SetGrayscale(bool grayscale) {
    if (std::exchange(_grayscale, grayscale) != grayscale) UpdateGrayscaleMaterial();
}

// While the image is not grey, the amount is only stored; `ApplyGrayscaleMaterial` hands it to the
// shader later.
void UIGrayscaleImage::SetAmount(float amount) {
    if (Math::Approximately(_amount, amount)) return;
    _amount = amount;
    UpdateGrayscaleMaterial();
}

void UIGrayscaleImage::ForceUpdateMaterial() {
    _isMaterialInitialized = false;
    _grayscaleCache = !_grayscale;
    InitializeMaterial();
    UpdateGrayscaleMaterial();
}

// Also makes the image learn a material that was set from outside. Without this call, the next
// update would replace that material with the remembered one.
void UIGrayscaleImage::ResetMaterial() {
    _isMaterialInitialized = false;
    InitializeMaterial();
    UpdateGrayscaleMaterial();
}

void UIGrayscaleImage::Start() {
    Image::Start();
    InitializeMaterial();
    UpdateGrayscaleMaterial();
}

// Animations and templates write the settings without going through the setters.
void UIGrayscaleImage::LateUpdate() {
    if (_grayscale != _grayscaleCache || !Math::Approximately(_amount, _amountCache)) UpdateGrayscaleMaterial();
}

void UIGrayscaleImage::OnDestroy() {
    _grayscaleMaterial = nullptr;
    if (GetMaterial() != _originMaterial) SetMaterial(_originMaterial);
}

void UIGrayscaleImage::InitializeMaterial() {
    // The flag is set before the work, so a missing shader is reported once and not at each
    // update. Only the two reset methods clear it.
    if (std::exchange(_isMaterialInitialized, true)) return;
    // A reset while grey would take the grey material for the original, and the image could never turn back.
    if (GetMaterial() != _grayscaleMaterial) _originMaterial = GetMaterial();
    const Ref<Shader> shader = Shader::Find("UI/SpriteGrayscale");
    if (!shader) return Log::Error("Grayscale shader not found: UI/SpriteGrayscale");
    _grayscaleMaterial = New<Material>(shader);
    _grayscaleMaterial->SetName("GrayscaleMaterialInstance");
    _grayscaleMaterial->SetFloat(EffectAmountID, _amount);
}

void UIGrayscaleImage::UpdateGrayscaleMaterial() {
    try {
        InitializeMaterial();
        // Noted before the material is set, so that a failure there is logged once and not
        // repeated by `LateUpdate` in every frame.
        _grayscaleCache = _grayscale;
        _amountCache = _amount;
        _grayscale ? ApplyGrayscaleMaterial() : RestoreOriginalMaterial();
    } catch (const Error& error) {
        Log::Error(std::string("Error updating grayscale material: ") + error.what());
    }
}

void UIGrayscaleImage::ApplyGrayscaleMaterial() {
    // Without a grey material the image keeps the one it has.
    if (!_grayscaleMaterial) return InitializeMaterial();
    _grayscaleMaterial->SetFloat(EffectAmountID, _amount);
    SetMaterial(_grayscaleMaterial);
}

void UIGrayscaleImage::RestoreOriginalMaterial() {
    SetMaterial(_originMaterial);
}

}  // namespace App::UI::Utility

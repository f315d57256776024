// An image that can turn grey.
#pragma once

#include "engine/ui/Image.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

class UIGrayscaleImage : public Image {
public:
    /// The property id of "_EffectAmount".
    static const int EffectAmountID;

    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale);
    /// How grey, from 0 to 1, while `Grayscale` is on.
    float Amount() const { return _amount; }
    void SetAmount(float amount);

    /// Both make a fresh grey material.
    void ForceUpdateMaterial();
    void ResetMaterial();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitializeMaterial();
    void UpdateGrayscaleMaterial();
    void ApplyGrayscaleMaterial();
    void RestoreOriginalMaterial();

    bool _grayscale = false;
    float _amount = 1;

    Ref<Material> _grayscaleMaterial;
    Ref<Material> _originMaterial;
    bool _grayscaleCache = false;
    float _amountCache = 1;
    bool _isMaterialInitialized = false;
};

}  // namespace App::UI::Utility

/*
 * Switches a widget between two looks whenever a button's interactable flag is set.
 * ConversionBase::Awake subscribes Switch to the button and then calls OnAwake, where subclasses
 * find their target; those for sprite, position and text colour also record the look that OnSwitch
 * restores later.
 */
#include "foundation/widgets/Conversions.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Static.h"
#include "foundation/widgets/Button.h"

namespace Oxbow::UI {

namespace {

/// `gray` is the calling class's shared material, made here on first use.
void SwitchGray(Graphic& graphic, bool normal, Ref<Material>& origin, Ref<Material>& gray) {
    if (!gray) {
        gray = New<Material>(Shader::Find("UI/SpriteGrayscale"));
        gray->SetFloat("_EffectAmount", 1);
    }
    // Comparing with the shared material makes repeated calls harmless. A second call with
    // `normal` false finds the graphic already gray and leaves `origin` alone; otherwise the gray
    // material would overwrite it and the first look would be lost.
    const bool isGray = graphic.GetMaterial() == gray;
    if (normal && isGray) {
        graphic.SetMaterial(origin);
    } else if (!normal && !isGray) {
        origin = graphic.GetMaterial();
        graphic.SetMaterial(gray);
    }
}

}  // namespace

void ConversionBase::Awake() {
    if (!_button) _button = GetComponent<Button>();
    if (_button) _button->AddInteractableChangeEvent(BindWeak(this, &ConversionBase::Switch));
    OnAwake();
}

void ConversionGraphicGray::OnAwake() {
    if (!_graphic) _graphic = GetComponent<Graphic>();
}

void ConversionGraphicGray::OnSwitch(bool conversion) {
    static Static<Ref<Material>> grayscaleMaterial;
    SwitchGray(*_graphic, conversion, _originMaterial, *grayscaleMaterial);
}

void ConversionImageGray::OnAwake() {
    if (!_image) _image = GetComponent<Image>();
}

void ConversionImageGray::OnSwitch(bool conversion) {
    static Static<Ref<Material>> grayscaleMaterial;
    SwitchGray(*_image, conversion, _originMaterial, *grayscaleMaterial);
}

void ConversionImageSprite::OnAwake() {
    if (!_image) _image = GetComponent<Image>();
    // Recorded once, on waking: a sprite given to the image later is replaced by this one at the
    // next switch to normal.
    OldSprite = _image->GetSprite();
}

void ConversionImageSprite::OnSwitch(bool conversion) {
    _image->SetSprite(conversion ? OldSprite : sprite);
}

void ConversionPosition::OnAwake() {
    if (!_transform) _transform = GetTransform();
    _oldPosition = _transform->LocalPosition();
}

void ConversionPosition::OnSwitch(bool conversion) {
    _transform->SetLocalPosition(conversion ? _oldPosition : position);
}

void ConversionShowOrHide::OnAwake() {
    if (!_node) _node = GetGameObject();
}

// With the inversion set, a disabled button shows the node: Switch(false) computes false != true
// and passes true.
void ConversionShowOrHide::OnSwitch(bool conversion) {
    _node->SetActive(conversion);
}

void ConversionTextColor::OnAwake() {
    if (!_text) _text = GetComponent<Text>();
    _oldColor = _text->GetColor();
}

void ConversionTextColor::OnSwitch(bool conversion) {
    _text->SetColor(conversion ? _oldColor : color);
}

// One object is active and the other is not after each call. Neither has a default, so both must
// be assigned.
void ConversionTextContent::OnSwitch(bool conversion) {
    _objTextOn->SetActive(conversion);
    _objTextOff->SetActive(!conversion);
}

}  // namespace Oxbow::UI

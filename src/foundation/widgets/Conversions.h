// Components that give a button another look while it is not interactable.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Graphic;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace Engine

namespace Oxbow::UI {

class Button;

/// Applies nothing when it wakes: the look changes when the button's flag is next set.
/// What a conversion works on defaults to its own object.
class ConversionBase : public Component {
public:
    void Switch(bool conversion) { OnSwitch(conversion != _inversion); }

protected:
    void Awake() override;
    virtual void OnAwake() {}
    /// True stands for the normal look.
    virtual void OnSwitch(bool conversion) = 0;

private:
    Ref<Button> _button;
    bool _inversion = false;
};

class ConversionGraphicGray : public ConversionBase {
protected:
    void OnAwake() override;
    void OnSwitch(bool conversion) override;

private:
    Ref<Graphic> _graphic;
    Ref<Material> _originMaterial;
};

class ConversionImageGray : public ConversionBase {
protected:
    void OnAwake() override;
    void OnSwitch(bool conversion) override;

private:
    Ref<Image> _image;
    Ref<Material> _originMaterial;
};

class ConversionImageSprite : public ConversionBase {
public:
    Ref<Sprite> sprite;
    Ref<Sprite> OldSprite;

protected:
    void OnAwake() override;
    void OnSwitch(bool conversion) override;

private:
    Ref<Image> _image;
};

class ConversionPosition : public ConversionBase {
public:
    Vector3 position;

protected:
    void OnAwake() override;
    void OnSwitch(bool conversion) override;

private:
    Ref<Transform> _transform;
    Vector3 _oldPosition;
};

class ConversionShowOrHide : public ConversionBase {
protected:
    void OnAwake() override;
    void OnSwitch(bool conversion) override;

private:
    Ref<GameObject> _node;
};

class ConversionTextColor : public ConversionBase {
public:
    Color color = Color::Gray;

protected:
    void OnAwake() override;
    void OnSwitch(bool conversion) override;

private:
    Ref<Text> _text;
    Color _oldColor;
};

class ConversionTextContent : public ConversionBase {
protected:
    void OnSwitch(bool conversion) override;

private:
    Ref<GameObject> _objTextOn;
    Ref<GameObject> _objTextOff;
};

}  // namespace Oxbow::UI

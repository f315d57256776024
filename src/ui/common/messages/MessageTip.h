// A short text that fades in over every screen and vanishes by itself.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace App::UI::Common {

class MessageTip : public Component {
public:
    /// `message` is a text key; one that the language lacks is shown as it is.
    static void Create(const std::string& message);
    void Initialize(const std::string& message);

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);

    Ref<Image> backgroundIcon;
    Ref<Text> messageTxt;
    float _animTime = 1;
    float _timer = 0;
    bool _startAnim = false;
};

}  // namespace App::UI::Common

using App::UI::Common::MessageTip;

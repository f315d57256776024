// Helpers for callbacks, texts, colours and vectors.
#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Vector.h"

class ActionExtend {
public:
    /// Skips a callback that is empty or bound to a destroyed object, judged as a whole by its last function's
    /// target, and then gives a default result.
    template <class R, class... Args>
    static R InvokeSafe(const Base::Callback<R(Args...)>& callback, std::type_identity_t<Args>... arguments) {
        if (!callback || callback.IsTargetGone()) return R();
        return callback(arguments...);
    }
};

class StringExtend {
public:
    // These three give the one shared buffer: copy the text out before calling any of them again.
    static std::string& Builder();
    static std::string& Append(std::string text, std::string second);
    static std::string& Append(std::string text, int number);

    // An absent text is 0; one that is no number throws.
    static float ToFloat(const std::optional<std::string>& text);
    static int ToInt(const std::optional<std::string>& text);
};

class ColorExtend {
public:
    /// White for a text that is no colour.
    static Base::Color HtmlString2Color(const std::string& text);
    static Base::Color ToColor(const std::string& text) { return HtmlString2Color(text); }
};

class Vector2Extend {
public:
    /// Counter-clockwise.
    static Base::Vector2 Rotate(Base::Vector2 vector, float degrees);
};

class Vector3Extend {
public:
    /// `threshold` is compared with the squared distance.
    static bool FastCloseTo(Base::Vector3 point, Base::Vector3 target, float threshold = 0.01f) {
        return (point - target).SqrMagnitude() <= threshold;
    }
};

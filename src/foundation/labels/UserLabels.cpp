#include "foundation/labels/UserLabels.h"

#include "base/Text.h"
#include "engine/reflect/Enums.h"
#include "foundation/extend/EnumExtend.h"

namespace Oxbow::UserLabel {

IntegerLabelFilter::IntegerLabelFilter(std::string name, std::string field, List<int64_t> targets,
                                       const std::string& method)
    : UserLabelFilter(std::move(name), std::move(field), std::move(targets)) {
    SetFilterMethod(method);
}

bool IntegerLabelFilter::CheckPass(const IReadonlyUserLabels& labels) const {
    const List<int64_t>& targets = Targets();
    int64_t value = 0;
    if (!labels.TryGetLabel(Field(), value) || targets.IsEmpty()) return false;
    switch (_method) {
        case CheckMethod::Equal: return targets.Contains(value);
        case CheckMethod::Between: return targets.Count() == 2 && targets[0] < value && value < targets[1];
        case CheckMethod::Greater: return value > targets[0];
        case CheckMethod::Less: return value < targets[0];
    }
    return false;
}

std::string IntegerLabelFilter::FilterMethod() const {
    return EnumName(_method);
}

void IntegerLabelFilter::SetFilterMethod(const std::string& method) {
    _method = EnumExtend::AsType(_method, method);
}

StringLabelFilter::StringLabelFilter(std::string name, std::string field, List<std::string> targets,
                                     const std::string& method)
    : UserLabelFilter(std::move(name), std::move(field), std::move(targets)) {
    SetFilterMethod(method);
}

bool StringLabelFilter::CheckPass(const IReadonlyUserLabels& labels) const {
    std::string value;
    if (!labels.TryGetLabel(Field(), value) || value.empty()) return false;
    const std::string label = Strings::ToLowerInvariant(value);
    return Targets().Any([&](const std::string& target) { return Matches(label, Strings::ToLowerInvariant(target)); });
}

std::string StringLabelFilter::FilterMethod() const {
    return EnumName(_method);
}

void StringLabelFilter::SetFilterMethod(const std::string& method) {
    _method = EnumExtend::AsType(_method, method);
}

bool StringLabelFilter::Matches(const std::string& label, const std::string& target) const {
    switch (_method) {
        case CheckMethod::Full: return label == target;
        case CheckMethod::LabelContainTarget: return label.find(target) != std::string::npos;
        case CheckMethod::TargetContainLabel: return target.find(label) != std::string::npos;
        case CheckMethod::LabelStartWithTarget: return label.starts_with(target);
        case CheckMethod::TargetStartWithLabel: return target.starts_with(label);
    }
    return false;
}

}  // namespace Oxbow::UserLabel

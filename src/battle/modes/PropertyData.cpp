// The text form of a chapter's bonus.
#include "battle/modes/PropertyData.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace App::GamePlay::ChapterSource {

using namespace Base;

// The numbers are the positions in the two enums: "1:7:3:0.5" gives hero 7 the field HpAddRatio at
// 0.5. Moving an enumerator changes what existing texts mean.
Ref<PropertyData> PropertyData::Parse(const std::string& text) {
    const List<std::string> parts = Strings::Split(text, ':');
    return New<PropertyData>(static_cast<PropertyFilterType>(ParseInt(parts[0])), ParseInt(parts[1]),
                             static_cast<PropertyField>(ParseInt(parts[2])), ParseFloat(parts[3]));
}

// Writes the four parts in the order in which Parse reads them, so the two must change together.
std::string PropertyData::ToString() const {
    return Format("{0}:{1}:{2}:{3}", static_cast<int>(Filter), FilterValue, static_cast<int>(Field), FieldValue);
}

}  // namespace App::GamePlay::ChapterSource

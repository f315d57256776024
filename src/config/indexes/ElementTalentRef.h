// Finds the grade rows of the element-talent tree's nodes.
#pragma once

#include "config/tables/TalentTables.h"

namespace App::Config::Ref {

class ElementTalentRef : public Object {
public:
    /// Throws when a node has a grade twice.
    explicit ElementTalentRef(const ElementTalentNodeGradeConfigTable& table) {
        for (const auto& [id, row] : table.Rows())
            _groupGradeRef.GetOrAdd(row->ElementTalentNodeId).Add(row->Grade, row);
    }

    /// Empty for an unknown node or grade.
    Base::Ref<ElementTalentNodeGradeConfig> GetElementTalentNodeGradeConfig(int groupId, int grade) const {
        const auto* grades = _groupGradeRef.Find(groupId);
        return grades ? grades->GetOrDefault(grade) : nullptr;
    }

private:
    Map<int, Map<int, Base::Ref<ElementTalentNodeGradeConfig>>> _groupGradeRef;
};

}  // namespace App::Config::Ref

// The base of the tasks that edit a list of units.
#pragma once

#include "battle/behaviours/SharedVariables.h"

namespace App::GamePlay::Behaviors {

class TREE_CATEGORY("GameCore/Operation") ListOperatorBase : public ActionTask {
public:
    enum class Operation { Clear, Add, Remove, RemoveAt, Get, GetCount, Distinct, Sub, Exist, Shuffle, Take };

    /// As the index of `Get`.
    static constexpr int RandomIndex = -1;

    Operation OperationType = Operation::Clear;
};

/// Built for `Hero`, `Enemy`, `FireOut` and `FightElement`.
template <class T>
class TREE_CATEGORY("GameCore/Operation") ListOperator : public ListOperatorBase {
protected:
    /// The one element that `Add` and `Remove` take besides the second list; may be empty.
    virtual Ref<T> GetTarget() = 0;

    /// `source` is operated on, and `targets` is the second list; they may be one list. Fails for an index outside the
    /// list, and when `Exist` does not hold.
    TreeStatus Operator(SharedList<Ref<T>>& source, SharedList<Ref<T>>& targets, Shared<Ref<T>>& target,
                        SharedGameObject& targetGameObject, const SharedInt& index, SharedInt& count);
};

}  // namespace App::GamePlay::Behaviors

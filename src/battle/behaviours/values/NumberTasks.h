// Tasks that convert and combine numbers and vectors.
#pragma once

#include "battle/behaviours/SharedVariables.h"
#include "engine/behaviour/TreeTask.h"

namespace App::GamePlay::Behaviors {

class FloatAndIntOperator : public ActionTask {
public:
    enum class Operation { Add, Subtract, Multiply, Divide };

    Operation operation = Operation::Add;
    SharedFloat param1;
    SharedInt param2;
    SharedFloat storeResult;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class FloatToInt : public ActionTask {
public:
    /// `Round` takes halves to the even neighbour.
    enum class Operation { Floor, Ceil, Round };

    Operation operation = Operation::Floor;
    SharedFloat param1;
    SharedInt result;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class IntToFloat : public ActionTask {
public:
    SharedInt param;
    SharedFloat result;

    TreeStatus OnUpdate() override;
};

class RotateVector2 : public ActionTask {
public:
    /// Despite the names, `Right` turns counter-clockwise.
    enum class RotateType { Left, Right };

    RotateType Type = RotateType::Right;
    SharedVector2 InputDirection;
    /// Degrees.
    SharedFloat Angle;
    SharedVector2 OutputDirection;

    TreeStatus OnUpdate() override;
};

/// In degrees; positive when the second lies counter-clockwise of the first.
class GetSignedAngle : public ActionTask {
public:
    SharedVector2 firstVector2;
    SharedVector2 secondVector2;
    SharedFloat storeResult;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// A reset binds `storeX` and `storeY` to one variable, which then holds y after a run.
class Vector2IntGetXY : public ActionTask {
public:
    SharedVector2Int vector2Variable;
    SharedInt storeX;
    SharedInt storeY;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// A reset binds its two integers to one variable, so that the vector it then makes has equal parts.
class Vector2IntSetXY : public ActionTask {
public:
    SharedInt storeXVariable;
    SharedInt storeYVariable;
    SharedVector2Int vector2;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class Vector2IntOperator : public ActionTask {
public:
    enum class Operation { Add, Subtract, Scale };

    Operation operation = Operation::Add;
    SharedVector2Int firstVector2;
    SharedVector2Int secondVector2;
    SharedVector2Int storeResult;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class Vector2ToVector3 : public ActionTask {
public:
    SharedVector2 Input;
    SharedVector3 Store;

    TreeStatus OnUpdate() override;
};

class Vector3ToVector2 : public ActionTask {
public:
    SharedVector3 Input;
    SharedVector2 Store;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors

// The operations that the list tasks share.
#include "battle/behaviours/ListOperator.h"

#include "battle/units/projectiles/FireOut.h"
#include "tests/support/EngineTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Behaviors;
using Operation = ListOperatorBase::Operation;

namespace {

// A minimal task around the shared operator. It hands its six parameters straight on, so the cases
// below exercise the operator and not the logic of a particular task.
class ListTask : public ListOperator<FireOut> {
public:
    SharedFireOutList Source;
    SharedFireOutList Targets;
    SharedFireOut Target;
    SharedGameObject TargetGameObject;
    SharedInt Index;
    SharedInt Count;

    TreeStatus OnUpdate() override { return Operator(Source, Targets, Target, TargetGameObject, Index, Count); }

protected:
    Ref<FireOut> GetTarget() override { return Target.Value(); }
};

/// Elements are written as letters.
class ListOperatorTest : public EngineTest {
protected:
    // The same letter gives the same object for the whole test. Two letters "a", in one list or in
    // two, are thus one element, which the removing, distinct and exist cases rely on. The slot is
    // held by reference, so the object made on first use is stored in the map.
    Ref<FireOut> Element(char name) {
        Ref<FireOut>& element = _elements.GetOrAdd(name);
        if (!element) element = GameObject::Create(std::string(1, name))->AddComponent<FireOut>();
        return element;
    }
    void Fill(SharedFireOutList& list, std::string_view names) {
        for (const char name : names) ListOf(list).Add(Element(name));
    }
    // Works because each object was named with its single letter, so the joined names can be
    // compared directly with the expected text.
    static std::string Names(const SharedFireOutList& list) {
        std::string names;
        for (const auto& element : ItemsOf(list)) names += element->GetGameObject()->Name();
        return names;
    }

private:
    Map<char, Ref<FireOut>> _elements;
};

// Expected reads as outcome, source, targets and found object. Adding 'c' and "ab" to "a" gives
// "acab": the single target goes in before the list. Removing 'a' and "b" from "abcab" leaves
// "ca": the single target loses its first occurrence, the listed element all of them. Sub appends
// to the target list ("z" becomes "zab"), while Take replaces it unless the count is 0.
TEST_F(ListOperatorTest, EditsAndAnswers) {
    const struct {
        Operation Type;
        const char *Source, *Targets;
        char Target;
        int Index, Count;
        /// The outcome, the two lists and the object that was got.
        const char* Expected;
    } cases[] = {
        {Operation::Clear, "", "", 0, 0, 0, "+||"},
        {Operation::Add, "a", "ab", 'c', 0, 0, "+acab|ab|"},
        {Operation::Remove, "abcab", "b", 'a', 0, 0, "+ca|b|"},
        {Operation::RemoveAt, "abc", "", 0, 1, 0, "+ac||"},
        {Operation::RemoveAt, "abc", "", 0, 3, 0, "+abc||"},
        {Operation::Get, "abc", "", 0, 2, 0, "+abc||c"},
        {Operation::Get, "a", "", 0, -1, 0, "+a||a"},
        {Operation::Get, "", "", 0, -1, 0, "-||"},
        {Operation::Get, "abc", "", 0, -2, 0, "-abc||"},
        {Operation::Distinct, "abab", "", 0, 0, 0, "+ab||"},
        {Operation::Sub, "abcde", "z", 0, -3, 2, "+abcde|zab|"},
        {Operation::Sub, "abcde", "", 0, 5, 2, "-abcde||"},
        {Operation::Exist, "ab", "z", 'b', 0, 0, "+ab|z|"},
        {Operation::Exist, "ab", "", 0, 0, 0, "+ab||"},
        {Operation::Exist, "ab", "aa", 0, 0, 0, "-ab|aa|"},
        {Operation::Shuffle, "aa", "z", 0, 0, 1, "+aa|a|"},
        {Operation::Take, "abc", "z", 0, 0, 9, "+abc|abc|"},
        {Operation::Take, "abc", "z", 0, 0, 0, "+abc|z|"},
    };
    for (const auto& row : cases) {
        // A new task for each row keeps the lists and targets of one case out of the next; only
        // the lettered elements are shared.
        const auto task = New<ListTask>();
        task->OperationType = row.Type;
        Fill(task->Source, row.Source);
        Fill(task->Targets, row.Targets);
        // Character zero stands for no target and leaves the variable unset, which is not the same
        // as searching for an element of that name.
        if (row.Target) task->Target = Element(row.Target);
        task->Index = row.Index;
        task->Count = row.Count;

        // The operation runs in a statement of its own, before the lists are read for the
        // comparison. It edits them in place, so reading them earlier would show the old contents.
        const std::string outcome = task->OnUpdate() == TreeStatus::Success ? "+" : "-";
        const std::string got = task->TargetGameObject ? task->TargetGameObject->Name() : "";
        EXPECT_EQ(outcome + Names(task->Source) + "|" + Names(task->Targets) + "|" + got, row.Expected);
    }
}

TEST_F(ListOperatorTest, AddingAListToItselfTakesTheTargetAlong) {
    const auto task = New<ListTask>();
    task->OperationType = Operation::Add;
    Fill(task->Source, "ab");
    // Both variables now refer to one list, so whatever is added to the source also shows up in
    // the targets.
    task->Targets = task->Source.Value();
    task->Target = Element('c');
    task->OnUpdate();
    // The target goes in first and makes the shared list "abc", which is then appended to itself.
    // Had the targets been copied before the target was added, the result would be "abcab".
    EXPECT_EQ(Names(task->Source), "abcabc");
}

}  // namespace

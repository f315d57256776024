/*
 * Exercises run-time reflection on sample types: finding a type by name, reading and calling its
 * members through untyped references, and turning enums and objects into text and back. A lookup
 * yields a type description, a ValueRef joins such a description to a live object, and its members
 * are then set by name. The C++ object is read directly afterwards, so a write that went astray
 * shows up. Two tests also check ownership, using a Weak handle to see whether an object has
 * really gone.
 */
#include <gmock/gmock.h>

#include "engine/reflect/DropHandles.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/JsonMapping.h"
#include "tests/support/ReflectionSamples.h"

namespace Samples {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Registry, FindsTypesByNameAliasAndObject) {
    class Unlisted : public Pet {};
    for (const char* name : {"Samples::Pet", "Samples.Pet", "Pet"}) EXPECT_EQ(FindType(name), &TypeOf<Pet>()) << name;
    EXPECT_EQ(FindType("PointHolder"), &TypeOf<Holder<Point>>());
    // A shortened name must start at a scope boundary; a mere tail of the full name finds nothing.
    EXPECT_EQ(FindType("ples::Pet"), nullptr);
    // The name matches, but Pet does not derive from the base type given as second argument.
    EXPECT_EQ(FindType("Pet", &TypeOf<Component>()), nullptr);
    // Unlisted has no description of its own, so its object is reported as the nearest described
    // base.
    EXPECT_EQ(TypeOfObject(Unlisted()).Name(), "Pet");
}

TEST(Registry, ListsFieldsInOrderWithMarksAndSkipsWhatItCannotExpress) {
    std::vector<std::string_view> names;
    for (const Field* field : TypeOf<Pet>().Fields()) {
        // Fields inherited from Object are left out so that changes to that base do not disturb
        // this list.
        if (field->Owner() != TypeOf<Object>()) names.push_back(field->Name());
    }
    EXPECT_THAT(names, ElementsAre("_held", "Age", "Temper", "Home", "Friend", "Tricks", "Walks", "OnCall", "Scratch",
                                   "_name"));
    // The lookup ignores case, and the comma inside the second argument does not split it.
    EXPECT_EQ(TypeOf<Pet>().FindField("age")->MarkArguments("Range"), (List<std::string>{"0", "a, b"}));
    EXPECT_TRUE(TypeOf<Pet>().FindMethods("Inexpressible").empty());
    EXPECT_TRUE(TypeOf<Pet>().FindMethods("Holds").empty());
}

TEST(Registry, SetsPrivateFieldsAndCallsInheritedMembers) {
    const Ref<Pet> pet = Cast<Pet>(TypeOf<Pet>().NewObject());
    const ValueRef self = ValueRef::OfObject(*pet);
    self.Member("name").SetString("Rex");
    self.Member("Temper").SetFromText("Angry");
    self.GetType().FindProperty("held").Set(self, Value::From(Point{3, 4}));
    EXPECT_EQ(pet->Name(), "Rex");
    EXPECT_EQ(pet->Temper, Mood::Angry);
    EXPECT_EQ(pet->Held().X, 3);

    const Value bonus = Value::From(2.0);
    const ValueRef arguments[] = {bonus, self.Member("held")};
    EXPECT_EQ(self.GetType().FindMethod("Score", 2)->Invoke(self, arguments).To<int>(), 5);
    // 1 << 40 does not fit the 32-bit Age, and must throw rather than be cut down.
    EXPECT_THROW(self.Member("Age").SetInteger(1LL << 40), OverflowError);
    EXPECT_THROW(self.Member("Friend").SetObject(New<Diary>()), CastError);
}

TEST(Registry, HandleToAnInterfacePointsAtThatPart) {
    Ref<INamed> named;
    // INamed may sit at an offset inside Pet, so the handle must store the adjusted address, while
    // Target still finds the whole object.
    ValueRef::Of(named).SetObject(New<Pet>("Rex"));
    EXPECT_EQ(named->Name(), "Rex");
    EXPECT_EQ(ValueRef::Of(named).Target().GetType(), TypeOf<Pet>());
}

TEST(Registry, BindsAPrivateHandlerByNameWithoutKeepingItsObject) {
    Action<bool> changed;
    Ref<Kennel> kennel = New<Kennel>();
    ValueRef::Of(changed).AddMethod(*kennel, "OnClick");
    changed(true);
    EXPECT_EQ(ValueRef::OfObject(*kennel).Member("clicks").AsInteger(), 1);
    EXPECT_THROW(ValueRef::Of(changed).AddMethod(*kennel, "Missing"), KeyError);

    const Weak<Kennel> watch = kennel;
    kennel = nullptr;
    EXPECT_FALSE(watch);
    // The action still lists the handler here, so calling it after the kennel's death must do
    // nothing.
    changed(true);
}

TEST(Registry, DroppingHandlesBreaksCyclesAndKeepsPlainData) {
    Ref<Kennel> kennel = New<Kennel>();
    // The kennel now holds itself through a handle, a map of lists and a captured closure. Any one
    // of them left in place would keep it alive below.
    kennel->Other = kennel;
    kennel->Others.Add(1, {kennel});
    kennel->OnBark = [kennel] {};
    DropHandles(*kennel);
    EXPECT_EQ(kennel->Numbers.Count(), 1);

    const Weak<Kennel> watch = kennel;
    kennel = nullptr;
    EXPECT_FALSE(watch);
}

TEST(Enums, ConvertToAndFromText) {
    EXPECT_EQ(EnumName(Mood::Sleepy), "Sleepy");
    // A value without a name is written as its number, and numbers are also accepted when parsing.
    EXPECT_EQ(EnumName(static_cast<Mood>(5)), "5");
    EXPECT_EQ(ParseEnum<Mood>("-1"), Mood::Angry);
    // Unlike member lookup, enum names are case-sensitive.
    EXPECT_FALSE(TryParseEnum<Mood>("calm"));
    EXPECT_EQ(EnumValues<Mood>(), (List<Mood>{Mood::Angry, Mood::Calm, Mood::Sleepy}));
}

TEST(JsonMapping, MarkedMembersRoundTripAndObjectsAreFilledInPlace) {
    // The result must match character for character, so member order and number format count too.
    // The _id is 2^53 + 1, which a double cannot hold.
    const std::string text =
        R"({"Owner":{"Age":2,"Temper":7,"Home":{"X":1,"Y":0.1},"Friend":null,"Tricks":[3],)"
        R"("Walks":{"101":[{"X":0,"Y":1.0}]}},"Params":[4],"Note":null,"Seen":[9,8],"Anything":"2",)"
        R"("_id":9007199254740993,"at":"6","Pages":12})";
    const auto diary = FromJson<Ref<Diary>>(Json::Parse(text));
    EXPECT_EQ(ToJson(diary).Write(), text);
    // The name is not in the text; it survives because Owner is filled in place instead of being
    // replaced.
    EXPECT_EQ(diary->Owner->Name(), "kept");
}

TEST(JsonMapping, ReadingIsLenientAboutNamesButReportsWhereAValueIsWrong) {
    Pet pet("Rex", 5);
    pet.Tricks = {1, 2};
    // The name differs in case and the number comes as a string, yet both are accepted. The list
    // is replaced, not extended, and Scratch is left alone.
    FillFromJson(Json::Parse(R"({"tricks":["3"],"unknown":1,"Scratch":4})"), pet);
    EXPECT_EQ(pet.Tricks, List<int>{3});
    EXPECT_EQ(pet.Age, 5);
    EXPECT_EQ(pet.Scratch, 0);
    // The path joins member name, map key, list index and member, so the faulty value can be
    // found.
    EXPECT_THAT([&] { FillFromJson(Json::Parse(R"({"Walks":{"1":[{"X":[]}]}})"), pet); },
                ThrowsMessage<FormatError>(HasSubstr("Walks.1.0.X")));
}

}  // namespace
}  // namespace Samples

// Reading and writing JSON.
#include "base/Json.h"

#include <gmock/gmock.h>

using namespace Base;

namespace {

TEST(Json, KeepsOrderAndExactNumbers) {
    // The first number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. "1.0" keeps its fraction, and the control character stays escaped while other
    // characters are written as they are.
    const std::string text = R"({"z":9007199254740993,"a":[1.0,0.1,null,true,{},[]],"t":"\"设\"\n\u0001"})";
    EXPECT_EQ(Json::Parse(text).Write(), text);
    // A float is written with its own shortest digits, not with those of the double it widens to.
    // Map keys become text and keep the order in which they were added.
    EXPECT_EQ(Json(JsonObject{{"f", 0.1f}, {"whole", 3.0f}, {"map", Map<int, int>{{5, 1}, {2, 0}}}}).Write(),
              R"({"f":0.1,"whole":3.0,"map":{"5":1,"2":0}})");
    // The two escapes are a surrogate pair and must join into one character.
    EXPECT_EQ(Json::Parse(R"( "\ud83d\ude00 \/ " )").AsString(), "😀 / ");
    EXPECT_EQ(Json::Parse(Json(-INFINITY).Write()).AsFloat(), -INFINITY);
    EXPECT_EQ(Json::Parse("0.1"), Json(0.1f));
    // Bytes that are not valid UTF-8 pass through reading and writing unchanged.
    const std::string noUtf8 = "\"\xFF\xC0\x80 \xE8\xAE\"";
    EXPECT_EQ(Json::Parse(noUtf8).Write(), noUtf8);
}

// Text that holds a number converts, but 3000000000 does not fit an int and throws instead of
// wrapping. A missing member can be indexed further, and the error comes when a number is asked of
// it.
TEST(Json, ConvertsLooselyButNeverSilentlyLoses) {
    Json value = Json::Parse(R"({"count":"2","big":3000000000,"inner":{"a":[1]}})");
    EXPECT_EQ(value["count"].AsInt(), 2);
    EXPECT_THROW(value["big"].AsInt(), OverflowError);
    EXPECT_THROW(value["missing"]["deeper"].AsInt(), CastError);
    EXPECT_EQ(value.FindIgnoreCase("INNER")->ToString(), R"({"a":[1]})");
    // The value is replaced by a part of itself, so that part must outlive the tree it is taken
    // from.
    value = value["inner"];
    EXPECT_EQ(value["a"][0], 1);
}

TEST(Json, RefusesMalformedTextAndSaysWhere) {
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\"}", "{a:1}", "\"open", "\"\\", "\"\\u12\"", "1 2", "nul", "-", "1e999"})
        EXPECT_FALSE(Json::TryParse(bad)) << bad;
    // Deep nesting must be refused by a limit before it exhausts the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[')));
    // Lines and columns count from 1: the question mark follows a line break and two spaces.
    EXPECT_THAT([] { Json::Parse("[1,\n  ?]"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("line 2, column 3")));
}

}  // namespace

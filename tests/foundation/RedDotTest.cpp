// Badge counts and their views.
#include "engine/lua/LuaEnv.h"
#include "engine/reflect/Value.h"
#include "engine/ui/Image.h"
#include "foundation/reddot/RedDotView.h"
#include "tests/support/EngineTest.h"

using namespace Oxbow::RedDot;

namespace {

// Exercises badge counts that are registered under slash-separated paths and summed for the paths
// above them. A node supplies its count through a callback, and views or subscribers learn of a
// change when a refresh or registration tells them. The watcher turns such a notice into a test
// callback. The tests share the manager held by the fixture.
class Watcher : public Object, public IRedDotSubscriber {
public:
    Watcher(std::string path, Action<> changed) : _path(std::move(path)), _changed(std::move(changed)) {}

    std::string Path() const override { return _path; }
    void OnValueChanged() override { _changed(); }

private:
    std::string _path;
    Action<> _changed;
};

class RedDotTest : public EngineTest {
protected:
    Ref<RedDotManager> dots = RedDotManager::Instance();
};

TEST_F(RedDotTest, ATotalCoversEverythingBelowItsPath) {
    const Map<std::string, int> counts{{"a/b", 1}, {"a/c", 2}, {"x", 5}, {"x//y", -1}};
    for (const auto& entry : counts) dots->RegisterNode(std::string(entry.Key), [entry] { return entry.Value; });
    // Sums go by whole path segments: "a" is 1 + 2 = 3 and "x" is 5 - 1 = 4. One trailing slash is
    // ignored, but a doubled slash makes an empty segment of its own, so "x//" finds -1 while
    // "x/y" finds nothing. Case matters, and an unknown or empty path gives 0.
    const Map<std::string, int> totals{{"a", 3}, {"a/b/", 1}, {"x", 4}, {"x/y", 0}, {"x//", -1}, {"", 0}, {"A", 0}};
    for (const auto& [path, total] : totals) EXPECT_EQ(dots->GetValue(path), total) << path;
}

TEST_F(RedDotTest, KeysCountUtf16UnitsAndKeepTheirOwnText) {
    dots->RegisterNode("红点/邮件", [] { return 2; });
    dots->RegisterNode("😀/a", [] { return 1; });
    EXPECT_EQ(dots->GetValue("红点"), 2);
    EXPECT_EQ(dots->GetValue("😀"), 1);

    const auto env = New<LuaEnv>();
    const std::string seen = env->DoString(R"(
        local key = Native.Oxbow.RedDot.RangeString("红点/ab", 0, 1)
        local text = string.rep("x", 64)
        return key:ToString() .. " " .. key:GetHashCode() .. " " .. key:EndIndex())")
                                 .ToText();
    // The end index is inclusive, so units 0 to 1 are the two ideographs. The hash is 32418 * 31 +
    // 28857 = 1033815, taken from UTF-16 units and not from UTF-8 bytes.
    EXPECT_EQ(seen, Format("红点 {0} 1", 0x7EA2 * 31 + 0x70B9));
}

TEST_F(RedDotTest, AViewFollowsTheRefresher) {
    int unread = 0;
    const auto refresher = dots->RegisterNode("home/mail", [&] { return unread; });
    const auto badge = GameObject::CreateUi("Badge")->AddComponent<Image>();
    const auto view = New<RedDotView>();
    ValueRef::OfObject(*view).Member("target").SetObject(badge);
    badge->GetGameObject()->Attach(view);
    view->SetPath("home");
    unread = 2;
    // Changing the variable tells nobody; the view of "home" reacts only once the refresher of
    // "home/mail" announces it.
    EXPECT_FALSE(badge->Enabled());
    refresher->RefreshRedDot();
    EXPECT_TRUE(badge->Enabled());
}

TEST_F(RedDotTest, TellsThoseAboveThePathWhoAreStillSubscribedInTheirOrder) {
    std::string told;
    const auto leaving = New<Watcher>("a", [&] { told += "leaving "; });
    const auto above = New<Watcher>("a", [&] {
        told += "above ";
        // Unsubscribing in the middle of a round must take effect at once: the leaving watcher is
        // next in line and may no longer be called.
        dots->Unsubscribe(leaving);
    });
    const auto below = New<Watcher>("a/b/c", [&] { told += "below "; });
    for (const auto& watcher : {above, leaving, below}) dots->Subscribe(watcher);
    // Held by the manager alone, it is still told.
    dots->Subscribe(New<Watcher>("a", [&] { told += "kept "; }));
    dots->RefreshValue("a/b");
    dots->RegisterNode("a/b", {});
    // The two calls on "a/b" together cause one round. It reaches watchers of "a" in the order
    // they subscribed, and not the one on "a/b/c", which lies below the path.
    EXPECT_EQ(told, "above kept ");
}

}  // namespace

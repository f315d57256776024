// The containers through which a model's collections are changed and saved.
#include <gmock/gmock.h>

#include "data/store/Containers.h"
#include "tests/support/EngineTest.h"

using namespace Oxbow::DataCenter;
using testing::ElementsAre;

namespace {

// Each container works on a plain collection of the fixture, and its save delegate appends a word
// to _saves, so one string shows what was saved and in which order.
class Containers : public EngineTest {
protected:
    Containers() {
        _array.Init(_slots, [this] { _saves += "array "; });
        _list.Init(_items, [this] { _saves += "list "; });
        _map.Init(
            "contents", _entries,
            [this](const std::string& key, int value) { _saves += Format("{0}={1} ", key, value); },
            [this](const std::string& name) { _saves += name + " "; });
    }

    // Reading empties the log, so each check sees only the saves since the one before.
    std::string Saves() { return std::exchange(_saves, ""); }

    List<int> _slots = List<int>(4);
    List<int> _items;
    Map<int, int> _entries;
    DBArray<int> _array;
    DBList<int> _list;
    DBDictionary<int, int> _map;
    std::string _saves;
};

TEST_F(Containers, AnArrayReadsOutOfRangeAsZeroAndRefusesToWriteThere) {
    _array.Set(2, 7);
    EXPECT_EQ(Saves(), "array ");
    EXPECT_EQ(_array[2], 7);
    EXPECT_EQ(_array[9], 0);
    EXPECT_EQ(_array.Get(-1, 5), 5);
    int value = 1;
    // Index 4 is one past the end of the four slots. A failed TryGet() still writes to value,
    // turning 1 into 0.
    EXPECT_FALSE(_array.TryGet(4, value));
    EXPECT_EQ(value, 0);

    _array.Set(4, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("array out range : 4"));
    EXPECT_EQ(Saves(), "");
    EXPECT_EQ(_array.ToString(), "[0,0,7,0]");

    std::string walked;
    _array.ForEachReverse([&](int index, int item) { walked += Format("{0}:{1} ", index, item); });
    EXPECT_EQ(walked, "3:0 2:7 1:0 0:0 ");
}

TEST_F(Containers, AnArraySavesAWriteThroughTheIndexerAndItsWalksSeeTheirOwnChanges) {
    _array[1] = 6;
    EXPECT_EQ(Saves(), "array ");
    _array.SetItem(3, 8);
    EXPECT_EQ(Saves(), "array ");
    _array[9] = 1;
    EXPECT_THAT(TakeErrors(), ElementsAre("array out range : 9"));
    EXPECT_EQ(Saves(), "");
    EXPECT_EQ(_array.Item(1), 6);
    EXPECT_EQ(_array.ToString(), "[0,6,0,8]");

    std::string walked;
    _array.ForEach([&](int index, int item) {
        walked += Format("{0} ", item);
        // The third argument turns the save off. Slot 2 is read when the walk gets there, so it
        // shows 5 and not 0.
        if (index == 0) _array.Set(2, 5, false);
    });
    EXPECT_EQ(walked, "0 6 5 8 ");
    walked.clear();
    _array.ForEachReverse([&](int index, int item) {
        walked += Format("{0} ", item);
        if (index == 3) _array.Set(0, 4, false);
    });
    EXPECT_EQ(walked, "8 5 6 4 ");
    walked.clear();
    _array.ForEach([&](int index, int item) {
        walked += Format("{0} ", item);
        if (index == 0) _array.Set(List<int>{1, 2, 3, 4, 5, 6}, false);
    });
    EXPECT_EQ(walked, "4 6 5 8 ") << "the array is taken once, so its replacement is not walked";
}

TEST_F(Containers, AListSavesEachChangeButNotAWriteThroughTheIndexer) {
    _list.AddUnique(3);
    _list.AddUnique(3);
    _list.Add(4, false);
    _list[1] = 5;
    // Of the four calls only the first AddUnique() saves: the second finds 3 present, Add() is
    // told not to, and the indexer does not.
    EXPECT_EQ(Saves(), "list ");
    EXPECT_THAT(_list.AsList(), ElementsAre(3, 5));

    _list.Remove(9);
    EXPECT_EQ(Saves(), "list ") << "also when nothing was removed";
    _list.Set(7, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("list out range : 7"));
    // RemoveAt() throws where Set() above only logs.
    EXPECT_THROW(_list.RemoveAt(7), Error);
    EXPECT_EQ(Saves(), "");

    // The items come from the container itself, so clearing the list before reading them would
    // lose both.
    _list.Set(_list.AsList());
    EXPECT_THAT(_list.AsList(), ElementsAre(3, 5)) << "given its own items";
}

TEST_F(Containers, AMapSavesSingleEntriesUnderTheirDottedKeyAndRemovingSavesNothing) {
    _map.Set(1001, 5);
    _map.AddUnique(1001, 6);
    _map.Add(7, 1, false);
    _map[7] = 2;
    _map[8] = _map[7];
    _map.SetItem(9, 4);
    EXPECT_EQ(Saves(), "contents.1001=5 ");
    EXPECT_EQ(_entries, (Map<int, int>{{1001, 5}, {7, 2}, {8, 2}, {9, 4}})) << "the indexer adds a new key";
    EXPECT_THROW([[maybe_unused]] const int missing = _map[10], KeyError);
    EXPECT_THROW(_map.Item(10), KeyError);
    EXPECT_FALSE(_map.ContainsKey(10));
    _map.Remove(8);
    _map.Remove(9);
    // Add() throws on a key that is present, unlike AddUnique() above, which leaves the 5 of key
    // 1001 alone.
    EXPECT_THROW(_map.Add(7, 3), Error);
    EXPECT_TRUE(_map.Remove(7));
    EXPECT_EQ(Saves(), "");

    // Entry 8 is gone by now, so there is nothing to save: the error is logged and the delegate is
    // not called. Replacing the map and clearing it then each save the whole under the bare name.
    _map.Save(8);
    EXPECT_EQ(_map.Get(8), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("key:8 not found"));
    _map.Set(Map<int, int>{{2, 3}});
    _map.Clear();
    EXPECT_EQ(Saves(), "contents contents ");
}

TEST_F(Containers, AMapBoundWithoutAWholeSaveClearsWithOneGivenLater) {
    DBDictionary<std::string, int> texts;
    Map<std::string, int> backing;
    // Without the fourth argument only single entries can be saved. Save() then logs an error
    // until OnFunc() brings the whole save, which Clear() uses.
    texts.Init("labels", backing, [this](const std::string& key, int) { _saves += key + " "; });
    texts.Set("a.b", 1);
    texts.Save();
    EXPECT_THAT(TakeErrors(), ElementsAre("存储属性为DBStoreType.None时，请使用Save(Key)"));
    texts.OnFunc(DBDictionary<std::string, int>::WholeSave([this](const std::string& name) { _saves += name + " "; }));
    texts.Clear();
    EXPECT_EQ(Saves(), "labels.a.b labels ");

    DBDictionary<int, int> bare;
    Map<int, int> bareBacking{{1, 2}};
    // An empty whole save still counts as one given, so Save() logs nothing here, unlike for the
    // map above.
    bare.Init("bare", bareBacking, {}, {});
    bare.Save(1);
    bare.Save();
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "bound with a whole save, a missing delegate is skipped";
}

TEST_F(Containers, ContainersOnSharedFieldsFollowWhateverCollectionTheFieldHolds) {
    MapRef<int, int> entries = NewMap<int, int>({{1, 2}});
    ListRef<int> items = NewList<int>({5});
    DBDictionary<int, int> map;
    DBList<int> list;
    // Init() is given the field, not the collection in it. Each call looks up what the field holds
    // at that time, so the writes below land in the new map and list.
    map.Init("shared", entries, [this](const std::string& key, int) { _saves += key + " "; });
    list.Init(items, [this] { _saves += "list "; });

    const MapRef<int, int> first = entries;
    entries = NewMap<int, int>({{3, 4}});
    items = NewList<int>();
    map.Set(6, 7);
    list.Add(8);
    EXPECT_EQ(Saves(), "shared.6 list ");
    EXPECT_EQ(map.Keys(), (List<int>{3, 6}));
    EXPECT_EQ(items->Count(), 1);
    EXPECT_EQ(first->Count(), 1) << "the collection the field held before is left alone";

    entries = nullptr;
    EXPECT_THROW(map.Count(), NullReferenceError);
}

}  // namespace

// The grammar that tables and sheets share: lines, cells, and how a cell is read into a field of each type.
#include "config/CellReader.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/board/terrain/TileTerrainData.h"
#include "battle/units/EnemyGroupInfo.h"
#include "battle/units/ResistanceInfo.h"
#include "config/ColorConfig.h"
#include "config/Pairs.h"
#include "config/RangeIntConfig.h"
#include "config/RewardItem.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeOf.h"
#include "meta/store/ConsumeItem.h"
#include "startup/assets/AssetRef.h"

namespace Oxbow::CSVConfig {

namespace {

// Cuts a text into lines and cells and turns each cell into a typed value. The line walker yields
// views instead of copies; its user looks up one reader for each field and hands it a cell with
// the field's address. The readers are overloads, and those for lists and maps call the overload
// of their element type, so single and nested values follow the same rules. The length is given
// because the literal begins with NUL, at which a plain C string would end.
constexpr std::string_view SkippedLineStarts{"\0#%$", 4};
constexpr auto NotFound = std::string_view::npos;

/// Takes everything up to the separator, and the separator, off the front of `text`.
std::string_view TakeUpTo(char separator, std::string_view& text) {
    // Without a separator `end` is npos and the whole rest is taken. "a" and "a|" both leave an
    // empty rest, so callers that loop until the text is empty never see an empty last piece.
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end == NotFound ? text.size() : end + 1);
    return piece;
}

// clang-format off
void Read(std::string_view text, int& value) { value = ParseInt(text); }
void Read(std::string_view text, float& value) { value = ParseFloat(text); }
// Whatever is not "true", in any case of letters, becomes false without an error, "1" and an empty
// cell included.
void Read(std::string_view text, bool& value) { value = Strings::EqualsIgnoreCase(text, "True"); }
void Read(std::string_view text, std::string& value) { value = text; }
void Read(std::string_view text, Ref<AssetRef>& value) { value = AssetRef::Parse(std::string(text)); }
void Read(std::string_view text, IntPair& value) { value = IntPair::Parse(text, '_'); }
// Takes the types without an overload of their own, which must offer a static `Parse`. The `Ref`
// form below is more specialised and so wins for handles.
template <class T> void Read(std::string_view text, T& value) { value = T::Parse(text); }
template <class T> void Read(std::string_view text, Ref<T>& value) { value = T::Parse(text); }
// clang-format on

template <class T>
void Read(std::string_view text, List<T>& list) {
    list.Clear();
    while (!text.empty()) {
        const std::string_view piece = TakeUpTo('|', text);
        // Passes over empty pieces: "1||2" gives two numbers, not three with a 0 between them.
        if (piece.empty()) continue;
        T item{};
        Read(piece, item);
        list.Add(std::move(item));
    }
}

template <class K, class V>
void Read(std::string_view text, Map<K, V>& map) {
    map.Clear();
    while (!text.empty()) {
        const std::string_view piece = TakeUpTo('|', text);
        const std::size_t colon = piece.find(':');
        // A piece needs exactly one colon, or it is dropped without an error: "1:5|2|3:4:5" gives
        // only the entry 1 to 5.
        if (colon == NotFound || colon != piece.rfind(':')) continue;
        K key{};
        V value{};
        Read(piece.substr(0, colon), key);
        Read(piece.substr(colon + 1), value);
        map.Add(key, std::move(value));
    }
}

/// A shared list or map gets a new one of its own.
template <class T>
void Read(std::string_view text, Ref<Boxed<T>>& shared) {
    T value;
    Read(text, value);
    shared = New<Boxed<T>>(std::move(value));
}

// Pairs each type's descriptor with a lambda that casts the raw address back to that type. It
// captures nothing, so it converts to a plain function pointer. The address must belong to a field
// of the very type that was looked up.
template <class... Types>
Map<const Type*, CellReader> ReadersOf() {
    return {
        {&TypeOf<Types>(), [](std::string_view cell, void* target) { Read(cell, *static_cast<Types*>(target)); }}...};
}

}  // namespace

CellReader ReaderOf(const Field& field) {
    using namespace App::GamePlay;
    // Built on the first call and kept. A field of a new type needs an entry here, or its table
    // cannot be parsed.
    static const auto readers =
        ReadersOf<int, float, bool, std::string, Ref<AssetRef>, Ref<RewardItem>, FloatPair, ColorConfig, ColorHexConfig,
                  List<int>, List<float>, List<std::string>, List<IntPair>, List<Ref<RewardItem>>, List<RangeIntConfig>,
                  List<EnemyGroupInfo>, List<FixedEnemyInfo>, List<AttackResistanceInfo>, List<BuffResistanceInfo>,
                  List<Tiles::TileTerrainData>, List<Ref<App::Store::ConsumeItem>>, Map<int, int>, Map<int, float>,
                  Map<std::string, int>, Map<std::string, Ref<AssetRef>>, ListRef<IntPair>, MapRef<int, float>>();
    if (const CellReader* reader = readers.Find(&field.GetType())) return *reader;
    throw InvalidOperationError(Format("no cell can hold the type of {0}::{1}", field.Owner().Name(), field.Name()));
}

DataLines::DataLines(std::string_view text) : _rest(text) {
    // Only a text with carriage returns is copied. The cells then point into this object's own
    // string, which a copy of the object would not share.
    if (text.find('\r') == NotFound) return;
    _withoutReturns = text;
    std::erase(_withoutReturns, '\r');
    _rest = _withoutReturns;
}

bool DataLines::Next() {
    while (!_rest.empty()) {
        // Counts skipped lines too, so that the number matches the line in the file.
        ++_lineNumber;
        std::string_view line = TakeUpTo('\n', _rest);
        if (line.empty() || SkippedLineStarts.find(line.front()) != NotFound) continue;

        // Noted before the loop uses up `line`: `TakeUpTo` yields nothing after a closing comma,
        // so "a,b," would come out as two cells instead of three.
        const bool endsInEmptyCell = line.back() == ',';
        _cells.clear();
        while (!line.empty()) _cells.push_back(TakeUpTo(',', line));
        if (endsInEmptyCell) _cells.emplace_back();
        return true;
    }
    return false;
}

}  // namespace Oxbow::CSVConfig

/*
 * Turns reflected values into marked-up text and writes it to the log. Arguments first lose their
 * handles, optionals and untyped layers in `Unwrap`; then `Describe`, `OwnText` or `TextOrJson`
 * chooses the wording. The dump methods gather such texts into lines, which `WriteDump` sets
 * between a headline and an "End" line. Output leaves through the tagged `_log`. The stopwatch
 * stands apart: its state outlives the calls and adds up the time between starts and ends.
 */
#include "foundation/MDebug.h"

#include "engine/reflect/Enums.h"
#include "engine/reflect/JsonMapping.h"
#include "engine/reflect/Type.h"
#include "foundation/Static.h"

namespace {

constexpr int TitleRuleLength = 16;
constexpr int MemberIndent = 4;

// `Counted` holds the seconds of finished stretches; `RunningSince` is the start of the open one
// and is empty while the watch stands still.
struct Stopwatch {
    double Counted = 0;
    std::optional<double> RunningSince;
};

Oxbow::Static<Stopwatch> ms_stopwatch;

bool IsWrapper(const Type& type) {
    return type.IsHandle() || type.Kind() == TypeKind::Optional;
}

/// What lies behind handles, optionals and untyped values; nothing when one of them is empty.
ValueRef Unwrap(ValueRef value) {
    // The recursion takes off layers in any order, such as a handle inside an optional inside a
    // `Value`, and stops at the first empty one.
    if (value && value.GetType() == TypeOf<Value>()) return Unwrap(value.As<Value>());
    return value && IsWrapper(value.GetType()) ? Unwrap(value.Target()) : value;
}

std::string JsonOf(ValueRef value) {
    return value ? WriteJson(value).Write() : "null";
}

std::string Describe(ValueRef wrapped) {
    const ValueRef value = Unwrap(wrapped);
    if (!value) return JsonOf(value);
    const Type& type = value.GetType();
    if (type.Kind() == TypeKind::Bool) return ToText(value.AsBool());
    // Strings come out without quotes here, while enums, lists and objects take the JSON route.
    return type.IsNumber() || type.Kind() == TypeKind::String ? value.ToText() : JsonOf(value);
}

// Differs from `Describe` in two cases: an empty value gives no text instead of "null", and an
// enum gives its own text instead of its JSON.
std::string OwnText(ValueRef wrapped) {
    const ValueRef value = Unwrap(wrapped);
    if (!value) return "";
    return value.GetType().Kind() == TypeKind::Enum ? value.ToText() : Describe(value);
}

// Looks through wrappers, so a list of handles is named after the class they point to.
std::string ShortName(const Type& type) {
    return IsWrapper(type) ? ShortName(type.Element()) : type.Name();
}

std::string Markup(const std::string& text, MDebug::Color color, bool bold = false, bool italic = false) {
    // The colour tag is innermost: red, bold and italic give `<i><b><color=red>x</color></b></i>`.
    std::string result = Format("<color={0}>{1}</color>", EnumName(color), text);
    if (bold) result = "<b>" + result + "</b>";
    return italic ? "<i>" + result + "</i>" : result;
}

std::string MemberLine(std::string_view name, ValueRef value) {
    const std::string label = Markup(std::string(name) + " : ", MDebug::Color::green, true);
    return MDebug::Space(MemberIndent) + label + Describe(value) + "\n";
}

/// A property is a getter with its setter, or a read-only one: a constant method without parameters.
std::string PropertyLines(const Type& type, ValueRef object) {
    // The root's own bookkeeping is no property of the value being dumped.
    if (type == TypeOf<Object>()) return {};
    std::string lines;
    // Bases go first, so inherited properties stand above the type's own.
    for (const Type* base : type.Bases()) lines += PropertyLines(*base, object);
    for (const Method& method : type.OwnMethods()) {
        if (!method.IsPublic() || method.IsStatic()) continue;
        const Property property = type.FindProperty(method.Name());
        // The getter must be this very method, which passes over setters and other overloads of
        // the name.
        if (property.Getter != &method || property.GetType() == TypeOf<Value>()) continue;
        // `Get` below runs the method, so one that is not const is called only when a setter shows
        // it to be a getter.
        if (!property.Setter && !method.IsConst()) continue;
        lines += MemberLine(method.Name(), property.Get(object));
    }
    return lines;
}

std::string MemberLines(ValueRef wrapped) {
    const ValueRef object = Unwrap(wrapped);
    // `LogObjects` comes through here for each element, so an empty one ends the whole dump before
    // anything is written.
    if (!object) throw NullReferenceError("there is no object to dump");
    std::string lines;
    for (const Field* field : object.GetType().Fields()) {
        if (field->IsPublic()) lines += MemberLine(field->Name(), field->Of(object));
    }
    return lines + PropertyLines(object.GetType(), object);
}

std::string Headline(const std::string& title) {
    return MDebug::Title(title, 0, MDebug::Color::green);
}

std::string ListName(const Type& list) {
    return ShortName(list.Element()) + " List";
}

bool HasItems(ValueRef container) {
    return container && container.Count() > 0;
}

/// A text as itself, anything else as its JSON text: a flag is "true", not "True".
std::string TextOrJson(ValueRef wrapped) {
    const ValueRef value = Unwrap(wrapped);
    return value && value.GetType().Kind() == TypeKind::String ? value.ToText() : JsonOf(value);
}

// The prefix goes before the index: with "2," the first line reads "2,0==>" and the item's text.
std::string IndexedLines(ValueRef list, const std::string& prefix = "", std::string (*text)(ValueRef) = Describe) {
    std::string lines;
    for (int i = 0; i < list.Count(); ++i) lines += Format("{0}{1}==>{2}\n", prefix, i, text(list.Item(i)));
    return lines;
}

void WriteDump(const std::string& title, const std::string& body, MDebug::Tag tag) {
    MDebug::_log(Headline(title) + "\n" + body + Headline("End"), tag);
}

}  // namespace

void MDebug::WatchStart() {
    // A start while the watch is running keeps the earlier starting time.
    if (!ms_stopwatch->RunningSince) ms_stopwatch->RunningSince = Time::RealSecondsAsDouble();
}

void MDebug::WatchRStart() {
    *ms_stopwatch = {};
    // The reset has also cleared `RunningSince`, so this opens a new stretch even if the watch was
    // running.
    WatchStart();
}

int64_t MDebug::WatchEnd() {
    // Taking the start out closes the stretch, so a second end adds nothing and returns the same
    // total. Stretches of 1.5 and 0.25 seconds give 1750.
    if (const auto since = std::exchange(ms_stopwatch->RunningSince, std::nullopt)) {
        ms_stopwatch->Counted += Time::RealSecondsAsDouble() - *since;
    }
    return Math::ToInt64(ms_stopwatch->Counted * 1000);
}

std::string MDebug::Message(const Value& message, Color color, bool bold, bool italic) {
    return Markup(OwnText(message), color, bold, italic);
}

std::string MDebug::Space(int number) {
    return Character(number, " ");
}

std::string MDebug::Character(int number, const std::string& character) {
    std::string text;
    for (int i = 0; i < number; ++i) text += character;
    return text;
}

std::string MDebug::Title(const std::string& title, int level, Color color) {
    // Each level indents by two spaces and shortens the rule on both sides by two: level 1 has 14
    // characters a side. From level 8 on no rule is left, since `Character` returns nothing for a
    // count of 0 or less.
    return Markup(Format("{0}{1}{2}{1}", Space(2 * level), Character(TitleRuleLength - 2 * level), title), color);
}

std::string MDebug::ValueToString(const Value& value) {
    return Describe(value);
}

std::string MDebug::ObjectMessage(const Value& content) {
    return MemberLines(content);
}

void MDebug::_log(const std::string& message, Tag tag, LogType type) {
    // A tag "Net" puts "#Net#" before the message; an absent tag puts nothing there.
    Engine::Log::WriteDirect(type, (tag ? "#" + *tag + "#" : "") + message + "\n");
}

void MDebug::_log(const std::string& message, LogType type) {
    _log(message, std::nullopt, type);
}

void MDebug::Log(const Value& message, Color color) {
    _log(Message(message, color));
}

void MDebug::Log(const std::string& tag, const Value& message, Color color) {
    _log(Message(message, color), tag);
}

void MDebug::LogBold(const Value& message, Color color) {
    _log(Message(message, color, true, false));
}

void MDebug::LogItalic(const Value& message, Color color) {
    _log(Message(message, color, false, true));
}

void MDebug::LogBoldItalic(const Value& message, Color color) {
    _log(Message(message, color, true, true));
}

void MDebug::LogError(const Value& message) {
    // The check looks behind the wrappers, so an empty handle throws as well, and nothing is
    // logged.
    if (!Unwrap(message)) throw NullReferenceError("an error needs a message");
    _log(OwnText(message), LogType::Error);
}

void MDebug::LogWarning(const Value& message) {
    // The entry has the type `LogType::Log`; the tag and the yellow are what mark it as a warning.
    Log("Warning", message, Color::yellow);
}

void MDebug::Assert(bool condition, const std::string& message) {
    if (condition) return;
    // Without a message nothing is logged, but the exception is thrown either way.
    if (!message.empty()) _log(message, "Assert", LogType::Assert);
    throw InvalidOperationError(message.empty() ? "an assertion failed" : message);
}

void MDebug::LogArray(const Value& array, Tag tag) {
    const ValueRef items = Unwrap(array);
    if (HasItems(items)) WriteDump(ListName(items.GetType()), IndexedLines(items), tag);
}

void MDebug::LogList(const Value& list, Heading title, Tag tag) {
    const ValueRef items = Unwrap(list);
    if (!items) return;
    const std::string name = ListName(items.GetType());
    if (HasItems(items)) {
        WriteDump(title.value_or(name), "\n" + IndexedLines(items, "", TextOrJson), tag);
    } else {
        // Unlike the other dumps, an empty list still leaves a trace: a yellow line with the
        // list's name, whatever title was passed. A null list writes nothing.
        _log(Title(name, 0, Color::yellow) + "\n\n", tag);
    }
}

void MDebug::LogLine(const Value& list, Heading title, Tag tag) {
    const ValueRef items = Unwrap(list);
    if (!HasItems(items)) return;
    std::string line;
    // Every item is followed by a comma, the last one too: "1,2,3,".
    for (const ValueRef item : items.Items()) line += OwnText(item) + ",";
    WriteDump(title.value_or(ListName(items.GetType())), line + "\n", tag);
}

void MDebug::LogDict(const Value& map, Tag tag) {
    const ValueRef entries = Unwrap(map);
    if (!HasItems(entries)) return;
    std::string lines = "\n";
    // Keys and values differ in wording: an enum key appears as its text, an enum value as its
    // JSON.
    for (const auto& entry : entries.Entries()) lines += OwnText(entry.Key) + "==>" + Describe(entry.Value) + "\n";
    WriteDump(ShortName(entries.GetType().Element()) + " Dict", lines, tag);
}

void MDebug::LogList2(const Value& lists, Tag tag) {
    const ValueRef rows = Unwrap(lists);
    if (!HasItems(rows)) return;
    std::string lines;
    // The item in row 1, column 2 is written as "1,2==>" and its text.
    for (int row = 0; row < rows.Count(); ++row) lines += IndexedLines(Unwrap(rows.Item(row)), Format("{0},", row));
    // The name comes from the first row alone; `HasItems` has made sure that there is one.
    WriteDump(ListName(Unwrap(rows.Item(0)).GetType()), lines, tag);
}

void MDebug::LogObjects(const Value& array, Tag tag) {
    const ValueRef items = Unwrap(array);
    if (!HasItems(items)) return;
    const std::string name = ShortName(items.GetType().Element());
    std::string lines;
    for (int i = 0; i < items.Count(); ++i) {
        // Headings count from 0, as in "Name_0", and are indented one level below the dump's own
        // headline.
        lines += Title(Format("{0}_{1}", name, i), 1, Color::green) + "\n" + MemberLines(items.Item(i)) + "\n";
    }
    WriteDump(ListName(items.GetType()), lines, tag);
}

void MDebug::LogObject(const Value& content, Tag tag, Color color) {
    _log(Markup(Unwrap(content).GetType().Name(), color, true) + "\n" + ObjectMessage(content), tag);
}

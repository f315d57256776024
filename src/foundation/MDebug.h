// Tagged, coloured logging and dumps for scripts. Written even while the log is switched off.
#pragma once

#include "engine/reflect/Value.h"
#include "foundation/Prelude.h"

class MDebug {
public:
    /// The markup uses these names.
    enum class Color { green, black, blue, cyan, white, yellow, red };

    /// An empty tag is still a tag.
    using Tag = const std::optional<std::string>&;
    /// An absent title is made from the name of the element type.
    using Heading = const std::optional<std::string>&;

    /// Goes on from the time already counted.
    static void WatchStart();
    static void WatchRStart();
    /// Milliseconds.
    static int64_t WatchEnd();

    static std::string Message(const Value& message, Color color = Color::black, bool bold = false,
                               bool italic = false);
    static std::string Space(int number);
    static std::string Character(int number, const std::string& character = "=");
    static std::string Title(const std::string& title, int level, Color color);
    /// Numbers, flags and texts as they are; everything else as JSON.
    static std::string ValueToString(const Value& value);
    /// A line for each public field and property.
    static std::string ObjectMessage(const Value& content);

    static void _log(const std::string& message, Tag tag, LogType type = LogType::Log);
    static void _log(const std::string& message, LogType type = LogType::Log);
    static void Log(const Value& message, Color color = Color::cyan);
    static void Log(const std::string& tag, const Value& message, Color color = Color::cyan);
    static void LogBold(const Value& message, Color color = Color::cyan);
    static void LogItalic(const Value& message, Color color = Color::cyan);
    static void LogBoldItalic(const Value& message, Color color = Color::cyan);
    static void LogError(const Value& message);
    static void LogWarning(const Value& message);
    /// Writes nothing; old scripts still call it.
    static void LogTitle(const std::string& title, int level, Color color) {}
    /// Throws when `condition` is false.
    static void Assert(bool condition, const std::string& message = "");

    static void LogArray(const Value& array, Tag tag = "");
    static void LogList(const Value& list, Heading title = "", Tag tag = "");
    static void LogLine(const Value& list, Heading title = "", Tag tag = "");
    static void LogDict(const Value& map, Tag tag = "");
    static void LogList2(const Value& lists, Tag tag = "");
    static void LogObjects(const Value& array, Tag tag = "");
    static void LogObject(const Value& content, Tag tag = "", Color color = Color::cyan);
};

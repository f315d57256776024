/*
 * Writes the calls that services receive as lines of JSON, one file per sink, and holds the
 * helpers that define those services. `Record` turns a method into an action that names its
 * arguments and passes them to `Write`, which appends one line. `Read` and `IsEmpty` look at the
 * same file, without the one put aside.
 */
#include "standins/device/Sink.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"

namespace Device {
namespace {

/// A file that outgrows this is put aside, in place of the one before it.
constexpr std::int64_t MaxFileBytes = 8 << 20;

/// The only objects that services are handed are JSON objects.
Json DataOf(const PlatformValue& value) {
    return value.Instance ? value.Instance->Get("data").Data : value.Data;
}

}  // namespace

std::string Sink::FilePath() const {
    return Path::Combine(Application::LogPath(), _name + ".jsonl");
}

void Sink::Write(const std::string& call, const JsonObject& details) const {
    Json line = JsonObject{{"time", Clock::UtcMilliseconds()}, {"call", call}};
    for (const auto& [name, value] : details) line.Set(name, value);
    const std::string path = FilePath();
    // A file error costs one report and a warning, and does not reach the game.
    try {
        // The size is checked before appending, so a file may pass 8,388,608 bytes by its last
        // line.
        if (Files::Exists(path) && Files::Size(path) > MaxFileBytes) Files::Move(path, path + ".previous");
        Files::Append(path, line.Write() + "\n");
    } catch (const FileError& error) {
        Log::Warning("A report was dropped: {0}", error.what());
    }
}

JsonArray Sink::Read() const {
    // A missing file reads as an empty list.
    return Strings::SplitNonEmpty(Files::TryRead(FilePath()).value_or(""), "\n").Select(Json::Parse);
}

bool Sink::IsEmpty() const {
    return !Files::Exists(FilePath());
}

void Sink::Record(PlatformObject& service, const std::string& method, List<std::string> argumentNames) const {
    service.DefineAction(method, [sink = *this, method, argumentNames](const PlatformArguments& arguments) {
        JsonObject details;
        // A call needs at least as many arguments as there are names; further ones are not
        // written.
        for (int i = 0; i < argumentNames.Count(); ++i) details.Add(argumentNames[i], DataOf(arguments[i]));
        sink.Write(method, details);
    });
}

Ref<PlatformObject> DefineService(const std::string& className) {
    const auto service = New<PlatformObject>(className);
    DefineConstant(*PlatformBridge::DefineClass(className), "getInstance", service);
    return service;
}

void DefineConstant(PlatformObject& object, const std::string& method, PlatformValue answer) {
    object.Define(method, [answer](const PlatformArguments&) { return answer; });
}

}  // namespace Device

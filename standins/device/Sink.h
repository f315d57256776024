// A file in the log folder that takes one JSON object for each call to a service.
#pragma once

#include "engine/host/PlatformBridge.h"

namespace Device {

using namespace Engine;

class Sink {
public:
    /// The file is "<name>.jsonl".
    explicit Sink(std::string name) : _name(std::move(name)) {}

    /// Adds "time", in Unix milliseconds, and "call" to the details.
    void Write(const std::string& call, const JsonObject& details = {}) const;
    /// Oldest first.
    JsonArray Read() const;
    bool IsEmpty() const;

    /// Makes `method` of `service` write its arguments under these names. Further arguments are left out.
    void Record(PlatformObject& service, const std::string& method, List<std::string> argumentNames = {}) const;

private:
    std::string FilePath() const;

    std::string _name;
};

/// Defines a class whose "getInstance" gives the object that is returned.
Ref<PlatformObject> DefineService(const std::string& className);
/// Defines a method that always gives `answer`.
void DefineConstant(PlatformObject& object, const std::string& method, PlatformValue answer);

}  // namespace Device

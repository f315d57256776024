// Refusing a request, and reading the tables that the client also has.
#pragma once

#include "config/ConfigManager.h"
#include "foundation/Prelude.h"
#include "net/http/CodeErrorEnum.h"

namespace Server {

using Code = HttpLibrary::CodeErrorEnum;

/// Ends a command with an error envelope, and undoes all that it changed.
class Refusal : public Error {
public:
    explicit Refusal(const std::string& reason, std::optional<Code> code = {}) : Error(reason), Answer(code) {}

    /// Empty for the command's own code.
    std::optional<Code> Answer;
};

/// The reason goes into the envelope's "msg", and from there to analytics.
inline void Require(bool condition, const std::string& reason, std::optional<Code> code = {}) {
    if (!condition) throw Refusal(reason, code);
}

template <class Sheet>
const Sheet& Constants() {
    return *ConfigManager::GetConfig<Sheet>();
}

/// By key, in the order of the file.
template <class Table>
const auto& Rows() {
    return ConfigManager::GetConfig<Table>()->Rows();
}

/// Refuses an id that the table lacks.
template <class Table>
const auto& Row(int id) {
    const auto* row = Rows<Table>().Find(id);
    if (!row) throw Refusal(Format("{0} has no row {1}", Table::ConfigName(), id));
    return **row;
}

}  // namespace Server

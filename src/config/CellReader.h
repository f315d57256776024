// The grammar that tables and sheets share: lines, cells, and how a cell is read into a field of each type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Marks.h"

namespace Engine {
class Field;
}

namespace Oxbow::CSVConfig {

/// Reads `cell` into the field at `target`, replacing what it held. Throws for text that its type cannot read.
using CellReader = void (*)(std::string_view cell, void* target);

/// Throws when cells cannot hold the field's type.
NOT_REFLECTED CellReader ReaderOf(const Engine::Field& field);

/// Walks the data lines of a text, passing over empty ones and those that begin with NUL, "#", "%" or "$".
class NOT_REFLECTED DataLines {
public:
    explicit DataLines(std::string_view text);
    DataLines(const DataLines&) = delete;

    /// False at the end of the text.
    bool Next();
    /// Valid while this object and the text live.
    const std::vector<std::string_view>& Cells() const { return _cells; }
    int LineNumber() const { return _lineNumber; }

private:
    std::string _withoutReturns;
    std::string_view _rest;
    std::vector<std::string_view> _cells;
    int _lineNumber = 0;
};

}  // namespace Oxbow::CSVConfig

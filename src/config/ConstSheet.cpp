// The one parser of all constants sheets, which learns a sheet's keys from its fields.
#include "config/ConstSheet.h"

#include "config/CellReader.h"
#include "engine/reflect/Type.h"

using namespace Oxbow::CSVConfig;

namespace {

/// Key, value and a note that nothing reads.
constexpr std::size_t CellsPerLine = 3;

}  // namespace

void ConstSheet::ParseConfigure(std::string_view text) {
    const Type& type = TypeOfObject(*this);
    DataLines lines(text);
    Map<std::string_view, std::string_view> values;
    while (lines.Next()) {
        const auto& cells = lines.Cells();
        if (cells.size() < CellsPerLine) {
            LogError("CommonConst列数不符");
            return;
        }
        if (!values.TryAdd(cells[0], cells[1])) {
            throw FormatError(Format("{0}, line {1}: {2} is given twice", type.Name(), lines.LineNumber(), cells[0]));
        }
    }

    for (const Field* field : type.Fields()) {
        const std::string_view* value = values.Find(field->Name());
        if (!value) continue;
        try {
            ReaderOf (*field)(*value, field->Of(*this).Address());
        } catch (const Error& error) {
            throw FormatError(Format("{0}, key {1}: {2}", type.Name(), field->Name(), error.what()));
        }
    }
}

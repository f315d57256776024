// The one parser of all tables, which learns a table's columns from the fields of its row class.
#include "config/ConfigTable.h"

#include "config/CellReader.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeOf.h"

using namespace Oxbow::CSVConfig;

namespace {

// Turns the text of a table into row objects, taking the reflected fields of the row class, in
// their order, as its columns. Reader and offset of each field are worked out once; then each data
// line gets a new row, which is filled cell by cell and added with its first column as the key.
// The table class itself supplies the steps that clear, create and add rows.
constexpr std::string_view MissFormat = "Can't get row data by key:{0} Config:{1}";

struct Column {
    const Field* Source;
    CellReader Read;
    std::ptrdiff_t Offset;
    /// An empty cell is no error for a number: it stays 0.
    bool IsNumber;

    void* In(Object& row) const { return reinterpret_cast<char*>(&row) + Offset; }
};

std::vector<Column> ColumnsOf(Object& row, const std::type_info& rowType) {
    const Type* type = FindType(rowType);
    if (!type || type->Fields().empty()) {
        throw InvalidOperationError(Demangle(rowType.name()) + " has no reflected fields to serve as columns");
    }
    std::vector<Column> columns;
    for (const Field* field : type->Fields()) {
        // Measured from the `Object` pointer, as `In` adds it to one. An offset taken from one row
        // holds for the others because they are of the same class.
        const std::ptrdiff_t offset = static_cast<char*>(field->Of(row).Address()) - reinterpret_cast<char*>(&row);
        columns.push_back({field, ReaderOf(*field), offset, field->GetType().IsNumber()});
    }
    return columns;
}

/// What the table class declares as `__col_count`.
std::size_t DeclaredColumnCount(const Object& table, std::size_t readColumns) {
    const Type* type = FindType(typeid(table));
    const Field* count = type ? type->FindField("__col_count") : nullptr;
    if (!count || count->Name() != "__col_count") {
        throw InvalidOperationError(Demangle(typeid(table).name()) + " declares no column count");
    }
    const auto declared = static_cast<int>(count->Of().AsInteger());
    // Mends reading past the end of a line: a count below the row's fields would leave columns without a cell.
    if (declared < static_cast<int>(readColumns)) {
        throw InvalidOperationError(
            Format("{0} declares {1} columns for a row of {2}", Demangle(typeid(table).name()), declared, readColumns));
    }
    // May exceed the number of fields: with 6 declared and 5 fields, each line must have 6 cells,
    // and the last is ignored.
    return static_cast<std::size_t>(declared);
}

}  // namespace

void ConfigTableBase::ParseConfigure(std::string_view text) {
    ClearRows();
    const std::string name = Demangle(RowType().name());
    // The sample row lives only for this statement, which is enough because the columns keep
    // offsets, not addresses.
    const std::vector<Column> columns = ColumnsOf(*NewRow(), RowType());
    const std::size_t width = DeclaredColumnCount(*this, columns.size());
    for (DataLines lines(text); lines.Next();) {
        const auto& cells = lines.Cells();
        // A line of another width ends the parse without throwing. The rows before it stay, and
        // `OnParsed` does not run.
        if (cells.size() != width) {
            LogError(Format("{0}列数与原配置不符", name));
            return;
        }
        const Ref<Object> row = NewRow();
        std::size_t at = 0;
        try {
            for (; at < columns.size(); ++at) {
                if (!cells[at].empty() || !columns[at].IsNumber) columns[at].Read(cells[at], columns[at].In(*row));
            }
            // After the loop `at` is one past the last column. Back at 0, it makes an error from
            // `AddRow` name the key column and keeps the handler below within `columns`.
            at = 0;
            AddRow(columns.front().In(*row), *row);
        } catch (const Error& error) {
            throw FormatError(Format("{0}, line {1}, column {2}: {3}", name, lines.LineNumber(),
                                     columns[at].Source->Name(), error.what()));
        }
    }
    OnParsed();
}

void ConfigTableBase::ReportMiss(const FormatArg& key) const {
    LogError(MissFormat, key, Demangle(RowType().name()));
}

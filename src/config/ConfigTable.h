// The base of the tables: rows by key, read from comma-separated text.
#pragma once

#include <typeinfo>

#include "config/ConfigBase.h"

/// The half of a table that does not depend on its row class.
class ConfigTableBase : public Oxbow::CSVConfig::ConfigBase {
public:
    /// Replaces all rows. A line with the wrong number of cells is reported to the hook and ends the parse; earlier
    /// rows stay.
    void ParseConfigure(std::string_view text) override;

protected:
    void ReportMiss(const FormatArg& key) const;

private:
    /// After a parse that reached the end of the text.
    virtual void OnParsed() {}
    virtual const std::type_info& RowType() const = 0;
    virtual Ref<Object> NewRow() const = 0;
    virtual void AddRow(const void* key, Object& row) = 0;
    virtual void ClearRows() = 0;
};

/// The fields of `Row`, in the order of their declaration, are the columns of the file; the first is the `Key`.
/// Each table class declares `static constexpr int __col_count`, the cells of every line: at least the row's fields,
/// and any further cells are left unread.
/// Rows are shared with everyone who asks for them, and outlive the table for as long as they are held.
template <class Row, class Key = int>
class ConfigTable : public ConfigTableBase {
public:
    /// The name of the table's file, which is that of its row class.
    static inline const std::string __config_file_name = Base::Demangle(typeid(Row).name());

    static std::string ConfigName() { return __config_file_name; }

    /// In file order.
    const Map<Key, Ref<Row>>& Rows() const { return _rows; }
    int GetRowCount() const { return _rows.Count(); }

    /// Empty, after a report, when there is no such row.
    Ref<Row> GetRowData(const Key& key) const {
        if (const Ref<Row>* row = _rows.Find(key)) return *row;
        ReportMiss(key);
        return nullptr;
    }

private:
    const std::type_info& RowType() const override { return typeid(Row); }
    Ref<Object> NewRow() const override { return New<Row>(); }
    void AddRow(const void* key, Object& row) override {
        _rows.Add(*static_cast<const Key*>(key), static_cast<Row*>(&row));
    }
    void ClearRows() override { _rows.Clear(); }

    Map<Key, Ref<Row>> _rows;
};

/// The base of the few tables that declare `PostProcess`, which a complete parse calls and which does nothing.
template <class Row, class Key = int>
class PostProcessedConfigTable : public ConfigTable<Row, Key> {
public:
    virtual void PostProcess() {}

private:
    void OnParsed() override { PostProcess(); }
};

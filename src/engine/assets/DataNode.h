// Content after the packer has read it: nested maps, lists and texts that remember where they were written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace Engine {

using namespace Base;

/// A mistake in content. The message begins with "file:line: ".
class ContentError : public Error {
public:
    using Error::Error;
};

/// Scalars stay text: only the field that receives one knows whether "1" is a number or a name.
/// The `As...` readers and `At` throw `ContentError`.
class DataNode {
public:
    enum class Form : unsigned char { Null, Scalar, List, Map };

    static DataNode Scalar(std::string text, const DataNode& place);
    static DataNode Empty(Form form, const DataNode& place);

    bool IsNull() const { return Shape == Form::Null; }
    bool IsScalar() const { return Shape == Form::Scalar; }
    bool IsList() const { return Shape == Form::List; }
    bool IsMap() const { return Shape == Form::Map; }
    int Count() const { return static_cast<int>(Items.size()); }

    /// Null when this is no map or lacks the key.
    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    const DataNode& At(std::string_view key) const;
    const DataNode& At(int index) const;
    /// Adds the entry or replaces it in place.
    DataNode& Set(std::string key, DataNode value);
    /// Removes the entry and returns it; a null node when there is none.
    DataNode Take(std::string_view key);

    const std::string& AsText() const;
    bool AsBool() const;
    long long AsInteger() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;

    /// The path below the content folder.
    std::string_view File() const { return _file ? std::string_view(*_file) : ""; }
    int Line() const { return _line; }
    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& message) const;
    /// Points this node at a line of a file.
    void SetPlace(std::string_view file, int line);

    /// The form in which bundles store a tree.
    std::string Serialize() const;
    /// Throws `FormatError` for damaged bytes.
    static DataNode Deserialize(std::string_view bytes);

    Form Shape = Form::Null;
    /// The name of this entry in the map that holds it.
    std::string Key;
    std::string Text;
    /// The items of a list, or the entries of a map in the order written.
    std::vector<DataNode> Items;

private:
    friend class DataNodeCodec;

    /// File names are few and are kept for the whole run.
    const std::string* _file = nullptr;
    int _line = 0;
};

}  // namespace Engine

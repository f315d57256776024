// Access to content trees, and their stored form.
#include "engine/assets/DataNode.h"

#include <charconv>
#include <set>

namespace Engine {

namespace {

// Nodes keep the returned pointer, so entries are never removed. A set does not move its elements
// when it grows, and std::less<> lets a view be looked up without making a string.
const std::string* InternFile(std::string_view file) {
    static std::set<std::string, std::less<>> files;
    const auto found = files.find(file);
    return &*(found != files.end() ? found : files.emplace(file).first);
}

template <class Number>
Number ParseNumber(const DataNode& node, const char* expected) {
    std::string_view text = node.AsText();
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" fails, and so does "3.5" as a whole number. Empty
    // text and numbers too large for the type arrive as an error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        node.Fail(std::string("expected ") + expected + ", found '" + node.Text + "'");
    }
    return number;
}

}  // namespace

/// A table of texts, then the nodes depth first; all numbers are little-endian base 128.
class DataNodeCodec {
public:
    static std::string Encode(const DataNode& root) {
        DataNodeCodec codec;
        // The nodes are written first because that collects the texts, though the table stands
        // before them in the result. The collected views point into `root`, which must not change
        // until the table is written.
        codec.WriteNode(root);
        std::string table;
        WriteNumber(table, codec._texts.size());
        for (std::string_view text : codec._texts) {
            WriteNumber(table, text.size());
            table += text;
        }
        return table + codec._output;
    }

    static DataNode Decode(std::string_view bytes) {
        DataNodeCodec codec;
        codec._input = bytes;
        codec._texts.resize(codec.ReadSize());
        codec._files.resize(codec._texts.size());
        for (std::string_view& text : codec._texts) {
            const std::size_t size = codec.ReadSize();
            // A view into `bytes`, not a copy. ReadNode copies the texts into the nodes, so the
            // finished tree does not need `bytes` any more.
            text = codec._input.substr(0, size);
            codec._input.remove_prefix(size);
        }
        DataNode root;
        codec.ReadNode(root, 0);
        return root;
    }

private:
    // Bounds the recursion of ReadNode, so that damaged input cannot exhaust the stack.
    static constexpr int MaxDepth = 256;
    static constexpr unsigned MoreBit = 0x80;

    [[noreturn]] static void ThrowDamaged() { throw FormatError("the stored content is damaged"); }

    static void WriteNumber(std::string& output, std::size_t number) {
        // Seven bits a byte, the lowest first, with the top bit set on all but the last: 300
        // becomes 0xAC 0x02, that is 44 with the top bit, then 2 for 2 * 128.
        for (; number >= MoreBit; number >>= 7) output += static_cast<char>(number | MoreBit);
        output += static_cast<char>(number);
    }

    void WriteText(std::string_view text) {
        // A text gets its index when it first occurs, and repeated keys and file names cost just
        // that index.
        const auto [entry, added] = _indexes.try_emplace(text, _texts.size());
        if (added) _texts.push_back(text);
        WriteNumber(_output, entry->second);
    }

    void WriteNode(const DataNode& node) {
        // ReadNode must read in this same order: shape, file, line, key, text, number of items,
        // items.
        WriteNumber(_output, static_cast<std::size_t>(node.Shape));
        WriteText(node.File());
        WriteNumber(_output, node._line);
        WriteText(node.Key);
        WriteText(node.Text);
        WriteNumber(_output, node.Items.size());
        for (const DataNode& item : node.Items) WriteNode(item);
    }

    std::size_t ReadNumber(std::size_t limit) {
        std::size_t number = 0;
        // At most five bytes belong to a number. A number that is longer, that the input cuts off,
        // or that reaches `limit` ends in the error below.
        for (int shift = 0; shift < 35 && !_input.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(_input.front());
            _input.remove_prefix(1);
            number |= static_cast<std::size_t>(byte & ~MoreBit) << shift;
            if (byte & MoreBit) continue;
            if (number < limit) return number;
            break;
        }
        ThrowDamaged();
    }

    /// A count of things that each take at least one of the remaining bytes.
    std::size_t ReadSize() {
        const std::size_t size = ReadNumber(SIZE_MAX);
        // Checked before anything is allocated for it, so a damaged count cannot ask for more
        // elements than there are bytes left.
        if (size > _input.size()) ThrowDamaged();
        return size;
    }

    void ReadNode(DataNode& node, int depth) {
        if (depth > MaxDepth) ThrowDamaged();
        // Relies on Map being the last of the forms: a new one behind it would be refused as
        // damage.
        node.Shape = static_cast<DataNode::Form>(ReadNumber(static_cast<std::size_t>(DataNode::Form::Map) + 1));
        const std::size_t file = ReadNumber(_texts.size());
        // Interned when a node first uses the text as its file; later nodes with that index take
        // the pointer from here.
        if (!_files[file]) _files[file] = InternFile(_texts[file]);
        node._file = _files[file];
        node._line = static_cast<int>(ReadNumber(INT32_MAX));
        node.Key = _texts[ReadNumber(_texts.size())];
        node.Text = _texts[ReadNumber(_texts.size())];
        // The reference to the new item stays valid during the call, because the call adds to that
        // item's own list and not to this one.
        for (std::size_t count = ReadSize(); count > 0; --count) ReadNode(node.Items.emplace_back(), depth + 1);
    }

    std::vector<std::string_view> _texts;
    std::vector<const std::string*> _files;
    std::unordered_map<std::string_view, std::size_t> _indexes;
    std::string _output;
    std::string_view _input;
};

DataNode DataNode::Scalar(std::string text, const DataNode& place) {
    DataNode node = Empty(Form::Scalar, place);
    node.Text = std::move(text);
    return node;
}

// The new node takes over file and line, so an error about it still points to the text it came
// from.
DataNode DataNode::Empty(Form form, const DataNode& place) {
    DataNode node;
    node.Shape = form;
    node._file = place._file;
    node._line = place._line;
    return node;
}

const DataNode* DataNode::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    // Goes through the entries in order, so the first of equal keys wins.
    for (const DataNode& entry : Items) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

DataNode* DataNode::Find(std::string_view key) {
    return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* entry = Find(key);
    if (!entry) Fail("'" + std::string(key) + "' is missing");
    return *entry;
}

const DataNode& DataNode::At(int index) const {
    if (!IsList() || index < 0 || index >= Count()) {
        Fail("expected a list of at least " + std::to_string(index + 1) + " items");
    }
    return Items[index];
}

DataNode& DataNode::Set(std::string key, DataNode value) {
    // Must come before Find, which finds nothing in a node that is no map. A present entry is
    // replaced where it stands; a new one goes to the end.
    Shape = Form::Map;
    DataNode* present = Find(key);
    value.Key = std::move(key);
    return present ? *present = std::move(value) : Items.emplace_back(std::move(value));
}

DataNode DataNode::Take(std::string_view key) {
    DataNode* entry = Find(key);
    if (!entry) return Empty(Form::Null, *this);
    // Moved out before the erase, which shifts the later entries: pointers that Find gave earlier
    // must not be used afterwards.
    DataNode taken = std::move(*entry);
    Items.erase(Items.begin() + (entry - Items.data()));
    return taken;
}

const std::string& DataNode::AsText() const {
    if (IsList() || IsMap()) Fail(std::string("expected a single value, found a ") + (IsList() ? "list" : "map"));
    return Text;
}

bool DataNode::AsBool() const {
    // Just these two spellings count; "True", "yes" and an empty text fail.
    if (AsText() != "true" && Text != "false") Fail("expected true or false, found '" + Text + "'");
    return Text == "true";
}

long long DataNode::AsInteger() const {
    return ParseNumber<long long>(*this, "a whole number");
}

int DataNode::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

double DataNode::AsDouble() const {
    return ParseNumber<double>(*this, "a number");
}

float DataNode::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

std::string DataNode::Place() const {
    return std::string(File()) + ":" + std::to_string(_line);
}

void DataNode::Fail(const std::string& message) const {
    // The place in front is what lets ContentReader::Attempt report such an error without adding
    // one.
    throw ContentError(Place() + ": " + message);
}

void DataNode::SetPlace(std::string_view file, int line) {
    _file = InternFile(file);
    _line = line;
}

std::string DataNode::Serialize() const {
    return DataNodeCodec::Encode(*this);
}

DataNode DataNode::Deserialize(std::string_view bytes) {
    return DataNodeCodec::Decode(bytes);
}

}  // namespace Engine

// Reads YAML into content trees.
#include "tools/pack/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>

namespace Pack {

namespace {

/// Works on the parser's events: the library's own tree is several times slower to build.
class TreeBuilder : public YAML::EventHandler {
public:
    // The name is kept by reference and must outlive the builder. The root gets a place at once,
    // because an empty text raises no event that would set one.
    explicit TreeBuilder(const std::string& file) : _file(file) { _root.SetPlace(file, 1); }

    DataNode TakeRoot() { return std::move(_root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(DataNode::Form::Null, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        // A list or map is stored under its anchor only when it closes, so an alias within it
        // finds nothing yet.
        if (found == _anchors.end()) Make(DataNode::Form::Null, mark).Fail("an alias lies inside its own anchor");
        Add(found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataNode node = Make(DataNode::Form::Scalar, mark);
        // The tag is ignored, so `5` and `"5"` give the same node.
        node.Text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The node waits on the stack until its end event, and joins its parent only then,
        // complete with its items.
        _open.push_back({Make(DataNode::Form::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(DataNode::Form::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct OpenNode {
        DataNode Node;
        YAML::anchor_t Anchor;
        // Set between a key and its value, and used for maps only.
        std::optional<DataNode> PendingKey;
    };

    DataNode Make(DataNode::Form form, const YAML::Mark& mark) const {
        DataNode node;
        node.Shape = form;
        // The parser counts lines from zero, messages from one.
        node.SetPlace(_file, mark.line + 1);
        return node;
    }

    void Close() {
        // The node has to leave the stack before Add runs, since Add takes the top of the stack as
        // the parent.
        OpenNode closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.Node), closed.Anchor);
    }

    // In a map, nodes arrive as key and value in turn. For `a: 1` the scalar `a` becomes the
    // pending key, then `1` takes it as its Key and joins the items.
    void Add(DataNode node, YAML::anchor_t anchor) {
        // The copy is made before the node receives a key, so that an alias can stand under a
        // different one.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
        } else if (OpenNode& parent = _open.back(); parent.Node.IsList()) {
            parent.Node.Items.push_back(std::move(node));
        } else if (!parent.PendingKey) {
            // Checked as soon as the key arrives, so the error points at the second key rather
            // than at its value.
            if (parent.Node.Find(node.AsText())) node.Fail("'" + node.Text + "' is written twice");
            parent.PendingKey = std::move(node);
        } else {
            // An entry is reported at its key, since its value may begin on a later line.
            node.SetPlace(_file, parent.PendingKey->Line());
            node.Key = std::move(parent.PendingKey->Text);
            parent.Node.Items.push_back(std::move(node));
            // Without this the next key would be taken for another value.
            parent.PendingKey.reset();
        }
    }

    const std::string& _file;
    DataNode _root;
    std::vector<OpenNode> _open;
    std::unordered_map<YAML::anchor_t, DataNode> _anchors;
};

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    TreeBuilder builder(file);
    try {
        // Reads the first document of the text only. Syntax errors are turned into ContentError
        // below, with the same one-based lines as the nodes.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    return builder.TakeRoot();
}

}  // namespace Pack

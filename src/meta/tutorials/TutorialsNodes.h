// How a tutorial names the controls of other screens, and borrows them.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace GameModule::Tutorials {

struct TutorialInfo {
    std::string Key;
    Ref<Transform> Node;
};

/// Names the parts of one item of a list.
class TutorialsNodeData : public Component {
public:
    Ref<Transform> GetNode(const std::string& key) const;

private:
    List<TutorialInfo> _infos;
};

/// Makes a screen known to the tutorials, in place of any earlier one of its name.
class TutorialsNodeRegister : public Component {
public:
    /// A key that is not listed is taken as a path.
    Ref<Transform> GetNode(const std::string& key) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The object's name when empty.
    std::string _name;
    List<TutorialInfo> _infos;
};

/// A change that can be undone.
class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;
    virtual void Pop() = 0;
};

/// Moves a node below another parent, keeping its place on the screen.
class SaveTransform : public Object, public ISaveHandler {
public:
    SaveTransform(const Ref<Transform>& node, const Ref<Transform>& parent);
    void Pop() override;

private:
    Ref<Transform> _root;
    int _sibling;
    Ref<Transform> _parent;
};

class SaveSpriteRenderer : public Object, public ISaveHandler {
public:
    explicit SaveSpriteRenderer(const Ref<SpriteRenderer>& renderer, int order = 100);
    void Pop() override;

private:
    Ref<SpriteRenderer> _renderer;
    int _order;
};

class SaveHandler : public Object {
public:
    void Add(Ref<ISaveHandler> handler) { _handles.Add(std::move(handler)); }
    /// Undoes all, in the order of adding.
    void Dispose();

private:
    List<Ref<ISaveHandler>> _handles;
};

}  // namespace GameModule::Tutorials

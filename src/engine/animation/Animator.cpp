// Reads "Name.animator.yaml", and plays its states on the objects below an animator.
#include "engine/animation/Animator.h"

#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentReader.h"
#include "engine/host/Guard.h"
#include "engine/host/Time.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

/// "Method" or "Method(argument)".
struct EventCall {
    std::string Name;
    std::optional<std::string> Argument;

    // For "Play(hit)" the bracket is at 4, so Name is "Play" and Argument the 9 - 4 - 2 = 3
    // characters from 5, "hit". "Play()" gives an empty argument, which is still an argument and
    // asks for a method with one parameter.
    explicit EventCall(const std::string& text) : Name(text.substr(0, text.find('('))) {
        if (text.ends_with(')') && Name != text) Argument = text.substr(Name.size() + 1, text.size() - Name.size() - 2);
    }
    /// A method that takes the event itself serves as well as one of the written form.
    const Method* FindIn(const Type& type) const {
        if (const Method* method = type.FindMethod(Name, Argument ? 1 : 0)) return method;
        return TakingEvent(type.FindMethod(Name, 1));
    }
    static const Method* TakingEvent(const Method* method) {
        return method && method->ParameterCount() == 1 && &method->ParameterType(0) == &TypeOf<AnimationEvent>()
                   ? method
                   : nullptr;
    }
};

/// Changes one channel of the colour of whatever `object` shows.
void WriteColor(const GameObject& object, float Color::* part, float value) {
    // The whole colour is read and written back with one part changed, so the tracks of the other
    // parts keep their effect.
    const auto change = [&](const auto& shown) {
        Color color = shown->GetColor();
        color.*part = value;
        shown->SetColor(color);
    };
    // A canvas group takes only the alpha; red, green and blue go on to a graphic or sprite on the
    // same object.
    if (const auto group = object.GetComponent<CanvasGroup>(); group && part == &Color::a) {
        group->SetAlpha(value);
    } else if (const auto graphic = object.GetComponent<Graphic>()) {
        change(graphic);
    } else if (const auto sprite = object.GetComponent<SpriteRenderer>()) {
        change(sprite);
    }
}

}  // namespace

class AnimatorReader {
public:
    explicit AnimatorReader(const AssetSource& source) : _file(source.Data), _reader(source.Reader) {}

    Ref<AnimatorController> Read() {
        for (const DataNode& entry : _file.Items) {
            if (entry.Key != "states" && entry.Key != "default") entry.Fail("unknown key '" + entry.Key + "'");
        }
        const DataNode& states = _file.At("states");
        for (const DataNode& state : states.Items) ReadState(state);
        // Names are resolved in a second pass, since `next` may name a state that stands later in
        // the file.
        for (int i = 0; i < states.Count(); ++i)
            _controller->_states[i].Next = StateIndex(states.Items[i].Find("next"));
        // Without a default this is -1, and the animator stays idle until Play is called.
        _controller->_defaultState = StateIndex(_file.Find("default"));
        return _controller;
    }

private:
    using enum AnimatorController::Channel;

    int StateIndex(const DataNode* name) const {
        if (name && !_controller->HasState(name->AsText())) name->Fail("there is no state '" + name->Text + "'");
        return name ? _controller->IndexOf(name->Text) : -1;
    }

    void ReadState(const DataNode& data) {
        // The timeline writes into this state's clip through a reference, so no other state may be
        // added before this method ends.
        AnimatorController::State& state = _controller->_states.emplace_back();
        TimelineReader timeline(state.Clip, data, _reader);
        if (const DataNode* loop = data.Find("loop")) state.Loop = loop->AsBool();
        for (const TimedEvent& event : state.Clip.Events) CheckEvent(EventCall(event.Name), data.At("events"));

        std::vector<std::string>& paths = _controller->_nodePaths;
        for (const DataNode& node : data.Items) {
            if (!TimelineReader::NamesTarget(node)) continue;
            if (!node.IsMap()) node.Fail("the tracks of '" + node.Key + "' are a map");
            // The path list is shared by all states, so a node that several of them move has one
            // index and later one bound target.
            const auto index = static_cast<int>(std::ranges::find(paths, node.Key) - paths.begin());
            if (index == std::ssize(paths)) paths.push_back(node.Key);
            // Node and channel are packed into one number: X of the node at index 2 becomes 2 *
            // Channels + X. Sample takes it apart again.
            for (const DataNode& track : node.Items) ReadTrack(timeline, index * Channels, track);
        }
    }

    /// Which component will hear the event is not known here, but a method that no component has is a mistake.
    static void CheckEvent(const EventCall& call, const DataNode& place) {
        if (!ContentObserver::Current()) return;
        const auto answers = [&](const Type* type) { return type->IsA(TypeOf<Component>()) && call.FindIn(*type); };
        if (std::ranges::none_of(AllTypes(), answers)) place.Fail("no component has a method '" + call.Name + "'");
    }

    static void ReadTrack(TimelineReader& timeline, int first, const DataNode& track) {
        static const Map<std::string, List<int>> numbers{
            {"x", {X}},         {"y", {Y}},           {"angle", {Angle}},   {"angleY", {AngleY}},
            {"fill", {Fill}},   {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}}, {"scale", {ScaleX, ScaleY}},
            {"alpha", {Alpha}},
        };
        if (const List<int>* channels = numbers.Find(track.Key)) {
            for (const int channel : *channels) timeline.AddNumber(first + channel, track);
        } else if (track.Key == "color") {
            timeline.AddColor(first + Red, track);
        } else if (track.Key == "active") {
            // Tracks hold floats, so the flag is kept as 1 or 0, and Write takes anything but 0 as
            // active.
            timeline.AddSteps(first + Active, track, [](const DataNode& flag) { return flag.AsBool() ? 1.0f : 0.0f; });
        } else {
            track.Fail("unknown key '" + track.Key + "'");
        }
    }

    const DataNode& _file;
    ContentReader& _reader;
    Ref<AnimatorController> _controller = New<AnimatorController>();
};

namespace {

const AssetKind animatorFiles(".animator.yaml",
                              [](const AssetSource& source) -> Ref<Object> { return AnimatorReader(source).Read(); });

}  // namespace

int AnimatorController::IndexOf(const std::string& name) const {
    const auto found = std::ranges::find_if(_states, [&](const State& state) { return state.Clip.Name == name; });
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

float AnimatorController::LengthOf(const std::string& name) const {
    // Measured in the clip's own time, without the animator's Speed; an unknown name gives 0.
    return HasState(name) ? _states[IndexOf(name)].Clip.Duration : 0;
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // The state is an index into the old controller, so it must be cleared before the swap;
    // otherwise OnEnable would carry it over into the new one.
    Enter(-1);
    // Nodes are bound to one controller's paths. Setting the same controller again keeps them, so
    // that an animated pose is not taken for the resting one.
    if (controller != _controller) _nodes.clear();
    _controller = std::move(controller);
    if (IsActiveAndEnabled()) OnEnable();
}

void Animator::Play(const std::string& state) {
    if (!_controller || !_controller->HasState(state)) {
        throw ArgumentError(Format("the animator of '{0}' has no state '{1}'", Name(), state));
    }
    // Playing the state that is already running starts it again from the beginning.
    Enter(_controller->IndexOf(state));
}

std::string Animator::CurrentState() const {
    return _state < 0 ? "" : _controller->_states[_state].Clip.Name;
}

void Animator::OnEnable() {
    // A state chosen by Play while the animator was disabled is kept. OnDisable clears the state,
    // so otherwise enabling starts with the default.
    if (_controller) Enter(_state >= 0 ? _state : _controller->_defaultState);
}

void Animator::OnDisable() {
    Enter(-1);
}

void Animator::Enter(int state) {
    // Counts every entry, so that code which calls out can tell afterwards that the state was
    // changed, even if the same state was entered again.
    ++_run;
    _state = state;
    // Below zero means that nothing has been shown yet; the next LateUpdate then samples time 0.
    _elapsed = -1;
}

void Animator::LateUpdate() {
    if (_state < 0) return;
    // An event's method may set another controller, and this reference keeps the old one, with
    // `state` inside it, alive until the end.
    const Ref<AnimatorController> controller = _controller;
    const AnimatorController::State& state = controller->_states[_state];
    // The end pose was already written in the frame that reached the duration, so nothing more is
    // written and other code may move the nodes.
    const bool holds = !state.Loop && _elapsed >= state.Clip.Duration;
    if (holds) return;

    const int run = _run;
    const double from = _elapsed;
    const float seconds = (UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * Speed;
    // The first frame shows time 0 however long it took. After that a frame of 0.02 seconds at
    // Speed 2 adds 0.04, and a negative Speed adds nothing.
    _elapsed = from < 0 ? 0 : from + std::max(seconds, 0.0f);
    Sample();
    // A track may switch off the animator's own object, and the OnDisable that follows clears the
    // state.
    if (_run != run) return;
    // In the first frame `from` is still -1, which puts time 0 inside the span. A crossing without
    // an event moves on to the next state, if there is one. The answer turns false once a state
    // was entered, so that the old state's remaining events are not raised.
    state.Clip.ForEachCrossing(from, _elapsed, state.Loop, [&](const TimedEvent* event) {
        if (event) Guard([&] { Raise(*event); });
        if (!event && state.Next >= 0) Enter(state.Next);
        return _run == run;
    });
}

void Animator::BindNodes() {
    for (const std::string& path : _controller->_nodePaths) {
        const Ref<Transform> target = path == "." ? GetTransform() : GetTransform()->Find(path);
        if (!target) {
            Log::Error("the animator of '{0}' finds no node '{1}'", Name(), path);
            // The empty entry keeps the nodes in step with the paths; without it, later tracks
            // would move the wrong nodes. Sample skips it.
            _nodes.emplace_back();
            continue;
        }
        const Vector3 position =
            target->AsRect() ? Vector3(target->AsRect()->AnchoredPosition()) : target->LocalPosition();
        // The pose found at binding is the base for position, angles and scale. The angles are
        // stored twice: as the base, and as the last ones written.
        _nodes.push_back(
            {target, position, target->LocalEulerAngles(), target->LocalScale(), target->LocalEulerAngles()});
    }
}

void Animator::Sample() {
    if (_nodes.empty()) BindNodes();
    const int run = _run;
    const AnimatorController::State& state = _controller->_states[_state];
    const float time = state.Clip.TimeAt(_elapsed, state.Loop);
    for (const KeyTrack& track : state.Clip.Tracks) {
        Node& node = _nodes[track.Channel / AnimatorController::Channels];
        if (node.Target) Write(node, track.Channel % AnimatorController::Channels, track.ValueAt(time));
        // Writing may have changed the state or even the controller, and then neither the
        // remaining tracks nor the nodes belong to what is playing.
        if (_run != run) return;
    }
}

void Animator::Write(Node& node, int channel, float value) {
    using enum AnimatorController::Channel;
    Transform& target = *node.Target;
    // Takes the vector by value and replaces one axis, so the other axes stay as they are on the
    // object.
    const auto with = [](Vector3 vector, int axis, float part) {
        vector[axis] = part;
        return vector;
    };
    if (channel == X || channel == Y) {
        // Positions are offsets from the bound pose: a base of 100 and a track value of 20 give
        // 120 in every frame, without adding up.
        const float coordinate = node.Position[channel - X] + value;
        if (RectTransform* rect = target.AsRect()) {
            rect->SetAnchoredPosition(with(rect->AnchoredPosition(), channel - X, coordinate));
        } else {
            target.SetLocalPosition(with(target.LocalPosition(), channel - X, coordinate));
        }
    } else if (channel == Angle || channel == AngleY) {
        const int axis = channel == Angle ? 2 : 1;
        // Angles read back from a rotation can come out as a different triple for the same turn,
        // so both angle tracks build on the stored ones.
        node.WrittenAngles[axis] = node.Angles[axis] + value;
        target.SetLocalEulerAngles(node.WrittenAngles);
    } else if (channel == ScaleX || channel == ScaleY) {
        // Scale multiplies the base: 1.5 on a base of 2 gives 3, and 1 leaves the object's own
        // size.
        target.SetLocalScale(with(target.LocalScale(), channel - ScaleX, node.Scale[channel - ScaleX] * value));
    } else if (channel == Fill) {
        target.GetComponent<Image>()->SetFillAmount(value);
    } else if (channel == Active) {
        target.GetGameObject()->SetActive(value != 0);
    } else {
        // Relies on the colour channels being numbered one after another from Red, in the order of
        // this table.
        constexpr float Color::* Parts[] = {&Color::r, &Color::g, &Color::b, &Color::a};
        WriteColor(*target.GetGameObject(), Parts[channel - Red], value);
    }
}

void Animator::Raise(const TimedEvent& event) {
    const EventCall call(event.Name);
    // The search goes from the animator's object up through its parents, and only the first
    // component with a fitting method is called.
    for (Ref<Transform> node = GetTransform(); node; node = node->Parent()) {
        for (const Ref<Component>& component : node->GetComponents<Component>()) {
            const Method* method = call.FindIn(TypeOfObject(*component));
            if (!method) continue;
            Value argument;
            const bool takesEvent = EventCall::TakingEvent(method) != nullptr;
            if (takesEvent) {
                argument = Value::From(AnimationEvent{call.Name, call.Argument.value_or(""), event.Time});
            } else if (call.Argument) {
                (argument = Value(method->ParameterType(0))).SetFromText(*call.Argument);
            }
            // The array has one slot in any case; the span passes none of it to a method without
            // parameters.
            const ValueRef arguments[] = {argument};
            method->Invoke(ValueRef::OfObject(*component), std::span(arguments, takesEvent || call.Argument ? 1 : 0));
            return;
        }
    }
    Log::Error("nothing on or above '{0}' has the method '{1}' that its animation calls", Name(), call.Name);
}

}  // namespace Engine

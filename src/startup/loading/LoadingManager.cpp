// The stack of loading processes, and their stopwatch.
#include "startup/loading/LoadingManager.h"

#include "base/Clock.h"
#include "engine/host/Guard.h"

namespace App::Loading {

// Advances one step of the top loading process in each frame, and turns the step's progress into
// that of the whole process. `CreateLoadingProcess` pushes, and `Update` advances, removes what
// has ended and publishes the progress. Separately, a `LoadStepWatch` hands out `WatchStep`
// objects that report their durations through its callback.
bool LoadingManager::LoadingProcessor::MoveNext() {
    const int count = _loaders.Count();
    if (_index >= count) return false;

    const Routine step = _loaders[_index];
    float current = 0;
    if (step.MoveNext()) {
        current = step.Current().Number;
    } else {
        ++_index;
    }
    // An ended step counts through the raised index, with `current` at 0. Of four steps, the
    // second at 0.5 gives 0.25 * (0.5 + 1) = 0.375, and 0.25 * 2 = 0.5 once it ends.
    _currentProgress = 1.0f / static_cast<float>(count) * (current + static_cast<float>(_index));
    RoutineBody::Current = _currentProgress;
    if (_index >= count) OnFinish.Invoke();
    return _index < count;
}

void LoadingManager::LoadingProcessor::Reset() {
    _index = 0;
    _currentProgress = 0;
}

Ref<LoadingManager::LoadingProcessor> LoadingManager::CreateLoadingProcess(const List<Routine>& steps) {
    _processors.Add(New<LoadingProcessor>(steps));
    return _processors.Last();
}

Ref<LoadingManager::LoadingProcessor> LoadingManager::CreateLoadingProcess(const Routine& step) {
    return CreateLoadingProcess(List<Routine>{step});
}

void LoadingManager::SetInfo(const std::string& text) {
    DispatchEvent<LoadingInfoUpdated>(text);
}

void LoadingManager::Update() {
    if (_processors.IsEmpty()) return;
    // A handle of its own, since the process is still read after its removal from the stack.
    const Ref<LoadingProcessor> processor = _processors.Last();
    // Whatever is on top goes: a process pushed by the advance that ended this one is lost, which is why every step
    // yields once more after pushing one.
    if (!processor->MoveNext()) _processors.RemoveAt(_processors.Count() - 1);

    // Frames that leave the progress unchanged send no event.
    if (processor->Current() == _progress) return;
    _progress = processor->Current();
    DispatchEvent<LoadingProgressUpdated>(_progress);
}

LoadStepWatch::WatchStep::WatchStep(Ref<LoadStepWatch> watch, std::string stepName)
    : _watch(std::move(watch)), _stepName(std::move(stepName)), _startTime(_watch->ElapsedMilliseconds()) {}

// Emptying the source's watch leaves only the new object to report the step.
LoadStepWatch::WatchStep::WatchStep(WatchStep&& other) noexcept
    : _watch(std::exchange(other._watch, nullptr)),
      _stepName(std::move(other._stepName)),
      _startTime(other._startTime) {}

LoadStepWatch::WatchStep::~WatchStep() {
    // `Dispose` runs a callback from outside, and an exception that left a destructor would end
    // the program.
    Guard([this] { Dispose(); });
}

void LoadStepWatch::WatchStep::Dispose() {
    // Cleared before the callback runs, so a second call, or the destructor after an explicit one,
    // finds nothing to report.
    const Ref<LoadStepWatch> watch = std::exchange(_watch, nullptr);
    if (!watch) return;
    const std::int64_t now = watch->ElapsedMilliseconds();
    watch->_stepCallback.InvokeSafe(_stepName, now, now - _startTime);
}

LoadStepWatch::LoadStepWatch(StepCallback stepCallback)
    : _stepCallback(std::move(stepCallback)), _startSeconds(Clock::Seconds()) {}

std::int64_t LoadStepWatch::ElapsedMilliseconds() const {
    return static_cast<std::int64_t>((_stopSeconds.value_or(Clock::Seconds()) - _startSeconds) * 1000);
}

void LoadStepWatch::Stop() {
    // The first stop counts; later calls leave the frozen time alone.
    if (!_stopSeconds) _stopSeconds = Clock::Seconds();
}

LoadStepWatch::WatchStep LoadStepWatch::NewStep(const std::string& name) {
    return {this, name};
}

}  // namespace App::Loading

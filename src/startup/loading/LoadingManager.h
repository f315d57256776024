// Spreads loading over many frames, and publishes its progress.
#pragma once

#include "foundation/Events.h"
#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"

namespace App::Loading {

class LoadingProgressUpdated : public EventBase<float> {
public:
    float Progress() const { return Field1(); }
};

class LoadingInfoUpdated : public EventBase<std::string> {
public:
    std::string Info() const { return Field1(); }
};

/// Keeps a stack of processes and advances the top one once a frame. A step is a routine that yields its own progress,
/// from 0 to 1; one that throws is logged and skipped.
class LoadingManager : public MonoSingleton<LoadingManager>, public GlobalEventSender {
public:
    /// Runs its steps in order, each with an equal share of the progress. Itself a routine that yields its progress,
    /// so it can serve as a step of another process.
    class LoadingProcessor : public RoutineBody {
    public:
        // Copied, not moved: a script that patches the constructor is handed the same arguments.
        explicit LoadingProcessor(List<Routine> loaders) : _loaders(loaders) {}

        bool MoveNext() override;
        float Current() const { return _currentProgress; }
        /// The steps themselves are not rewound.
        void Reset();
        void Dispose() { _loaders.Clear(); }

        /// Runs in the advance in which the last step ends.
        Action<> OnFinish;

    private:
        List<Routine> _loaders;
        int _index = 0;
        float _currentProgress = 0;
    };

    /// The new process runs to its end before the present one goes on.
    Ref<LoadingProcessor> CreateLoadingProcess(const List<Routine>& steps);
    Ref<LoadingProcessor> CreateLoadingProcess(const Routine& step);

    void SetInfo(const std::string& text);
    /// Of the process that advanced last.
    float Progress() const { return _progress; }

protected:
    void Update() override;

private:
    float _progress = 0;
    List<Ref<LoadingProcessor>> _processors;
};

/// Times one loading run and its steps, in real milliseconds.
class LoadStepWatch : public Object {
public:
    /// Gets the step's name, the time since the run began, and the step's duration.
    using StepCallback = Action<const std::string&, std::int64_t, std::int64_t>;

    /// Reports its step once: when it is disposed, or else when it goes out of scope.
    class WatchStep {
    public:
        WatchStep(Ref<LoadStepWatch> watch, std::string stepName);
        WatchStep(WatchStep&& other) noexcept;
        ~WatchStep();

        void Dispose();

    private:
        Ref<LoadStepWatch> _watch;
        std::string _stepName;
        std::int64_t _startTime;
    };

    explicit LoadStepWatch(StepCallback stepCallback = {});

    std::int64_t ElapsedMilliseconds() const;
    void Stop();
    [[nodiscard]] WatchStep NewStep(const std::string& name);

private:
    StepCallback _stepCallback;
    double _startSeconds;
    std::optional<double> _stopSeconds;
};

}  // namespace App::Loading

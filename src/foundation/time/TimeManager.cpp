/*
 * Runs delayed calls and tells the server's time, both by real time. The static functions share
 * one lazily made state, whose behaviour holds a default timeline for `SetupInvoke` and a list of
 * all timelines to advance. The server's time is not ticked: it is worked out on demand from the
 * last value handed in and the real time since.
 */
#include "foundation/time/TimeManager.h"

#include "foundation/Static.h"
#include "foundation/time/TimeUtil.h"

namespace Oxbow::Time {

namespace {

struct ServerClock {
    bool _isServerTimeSynced = false;
    int64_t _serverTimeStartUTC = 0;
    /// The real time at which `_serverTimeStartUTC` was handed in.
    double _serverTimeStartTimestamp = 0;

    // With 1000 handed in at real second 20, real second 32.6 gives 12.6 elapsed and a server time
    // of 1012.6.
    double Elapsed() const { return Engine::Time::RealSecondsAsDouble() - _serverTimeStartTimestamp; }
};

/// Everything the class keeps. Made on the first use of any member, which also makes the hidden object that advances
/// the timelines; it stays for the rest of the run.
struct ClassState {
    ClassState() {
        const Ref<GameObject> host = GameObject::Create("TimeManager");
        host->KeepAcrossScenes();
        _timeBehaviour = host->AddComponent<TimeManager::TimeBehaviour>();
    }

    Ref<TimeManager::TimeBehaviour> _timeBehaviour;
    ServerClock _serverClock;
};

Static<ClassState> state;

ServerClock& Clock() {
    return state->_serverClock;
}

}  // namespace

// The list holds the timeline from here on, so it is still advanced after the caller drops it.
Ref<DelayCallBack> TimeManager::TimeBehaviour::NewDelayCallbackInternal() {
    _cache.Add(New<DelayCallBack>(_pool));
    return _cache.Last();
}

int TimeManager::TimeBehaviour::SetupInvokeInternal(float time, Action<> callback) {
    return _delayCallBack->Add(time, std::move(callback));
}

// Ids are counted per timeline, so only one from `SetupInvoke` belongs here; the same number on
// another timeline is a different call.
void TimeManager::TimeBehaviour::CancelInvokeInternal(int id) {
    _delayCallBack->Remove(id);
}

void TimeManager::TimeBehaviour::CancelInvokeAllInternal() {
    for (const Ref<DelayCallBack>& timeline : _cache) timeline->Clear();
}

void TimeManager::TimeBehaviour::Awake() {
    // The pool must come first: a timeline given none makes its own and would share no spare
    // nodes.
    _pool = New<DelayCallBack::NodePool>();
    _delayCallBack = NewDelayCallbackInternal();
}

void TimeManager::TimeBehaviour::Update() {
    // A call may add a timeline, which is advanced in the same pass.
    for (int i = 0; i < _cache.Count(); ++i) _cache[i]->Update();
}

int TimeManager::SetupInvoke(float time, Action<> callback) {
    return Behaviour()->SetupInvokeInternal(time, std::move(callback));
}

void TimeManager::CancelInvoke(int id) {
    Behaviour()->CancelInvokeInternal(id);
}

void TimeManager::CancelInvokeAll() {
    if (const Ref<TimeBehaviour> behaviour = Behaviour()) behaviour->CancelInvokeAllInternal();
}

Ref<DelayCallBack> TimeManager::NewDelayCallback() {
    return Behaviour()->NewDelayCallbackInternal();
}

bool TimeManager::IsServerTimeSynced() {
    return Clock()._isServerTimeSynced;
}

int64_t TimeManager::ServerTimeUTC() {
    // Rounds to the nearest second instead of cutting off: 1000 plus 12.6 gives 1013, so this can
    // run ahead of the decimal reading.
    return Clock()._serverTimeStartUTC + Math::ToInt64(std::nearbyint(Clock().Elapsed()));
}

double TimeManager::ServerTimeUTCDecimal() {
    return static_cast<double>(Clock()._serverTimeStartUTC) + Clock().Elapsed();
}

void TimeManager::SetServerTime(int64_t serverTime) {
    // The value and the real time it belongs to are replaced together, since elapsed time counts
    // from that pair.
    Clock() = {true, serverTime, Engine::Time::RealSecondsAsDouble()};
}

void TimeManager::SetServerTime(const std::string& serverTime, const std::string& timeType) {
    // No zone shift takes place: "19700102000000" becomes 86400. The fallback time is handed in
    // the same way, so the clock counts as synced after it too.
    SetServerTime(TimeUtil::TotalSeconds(TimeUtil::ParseBy(DateTime::UtcNow(), serverTime, timeType, false)));
}

Ref<TimeManager::TimeBehaviour> TimeManager::Behaviour() {
    return state->_timeBehaviour;
}

}  // namespace Oxbow::Time

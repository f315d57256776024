// Delayed calls in real time, and the server's clock.
#pragma once

#include "foundation/time/DelayCallBack.h"

namespace Oxbow::Time {

class TimeManager {
public:
    /// Advances every timeline once a frame.
    class TimeBehaviour : public Component {
    public:
        Ref<DelayCallBack> NewDelayCallbackInternal();
        int SetupInvokeInternal(float time, Action<> callback);
        void CancelInvokeInternal(int id);
        void CancelInvokeAllInternal();

    protected:
        void Awake() override;
        void Update() override;

    private:
        Ref<DelayCallBack::NodePool> _pool;
        List<Ref<DelayCallBack>> _cache;
        Ref<DelayCallBack> _delayCallBack;
    };

    /// Runs `callback` once after `time` seconds, whatever the time scale, and gives an id for `CancelInvoke`.
    /// Use `BindWeak` when the call must not outlive its owner.
    static int SetupInvoke(float time, Action<> callback);
    static void CancelInvoke(int id);
    /// Empties every timeline, also those from `NewDelayCallback`.
    static void CancelInvokeAll();
    /// A timeline of the caller's own, advanced from now on.
    static Ref<DelayCallBack> NewDelayCallback();

    static bool IsServerTimeSynced();
    /// Unix seconds. Until the clock is synced, the seconds since start-up.
    static int64_t ServerTimeUTC();
    static double ServerTimeUTCDecimal();
    static void SetServerTime(int64_t serverTime);
    /// The text is read as UTC; one that cannot be read gives the device's time.
    static void SetServerTime(const std::string& serverTime, const std::string& timeType = "yyyyMMddHHmmss");

private:
    static Ref<TimeBehaviour> Behaviour();
};

}  // namespace Oxbow::Time

using Oxbow::Time::TimeManager;

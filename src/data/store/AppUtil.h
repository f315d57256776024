// The data store's link to the application: its notices and a timeline.
#pragma once

#include "foundation/time/DelayCallBack.h"

namespace Oxbow::DataCenter::Utility {

class AppUtil {
public:
    class TaskBehaviour : public Component {
    public:
        Action<bool> funcApplicationFocus;
        Action<bool> funcApplicationPause;
        Action<> funcApplicationQuit;

    protected:
        void OnApplicationFocus(bool focused) override { funcApplicationFocus.Invoke(focused); }
        void OnApplicationPause(bool paused) override { funcApplicationPause.Invoke(paused); }
        void OnApplicationQuit() override { funcApplicationQuit.Invoke(); }
    };

    /// The relay of the application's notices, found or made on the first use of this class.
    static inline Ref<TaskBehaviour> Task;

    static Ref<Oxbow::Time::DelayCallBack> DelayCallBack();

    static Action<bool>& OnAppFocus() { return Relay()->funcApplicationFocus; }
    static Action<bool>& OnAppPause() { return Relay()->funcApplicationPause; }
    static Action<>& OnAppQuit() { return Relay()->funcApplicationQuit; }

    static Ref<RunningRoutine> StartRoutine(const Routine& routine) { return Relay()->StartRoutine(routine); }

private:
    /// Sets up the class once, then gives `Task`.
    static const Ref<TaskBehaviour>& Relay();
};

}  // namespace Oxbow::DataCenter::Utility

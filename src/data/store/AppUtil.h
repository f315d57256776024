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

    static Ref<Oxbow::Time::DelayCallBack> DelayCallBack();

    static Action<bool>& OnAppFocus() { return Task()->funcApplicationFocus; }
    static Action<bool>& OnAppPause() { return Task()->funcApplicationPause; }
    static Action<>& OnAppQuit() { return Task()->funcApplicationQuit; }

    static Ref<RunningRoutine> StartRoutine(const Routine& routine) { return Task()->StartRoutine(routine); }

private:
    static Ref<TaskBehaviour> Task();
};

}  // namespace Oxbow::DataCenter::Utility

#include "data/store/AppUtil.h"

#include "foundation/Static.h"
#include "foundation/time/TimeManager.h"

namespace Oxbow::DataCenter::Utility {

Ref<Oxbow::Time::DelayCallBack> AppUtil::DelayCallBack() {
    static Static<Ref<Oxbow::Time::DelayCallBack>> _delayCallBack;
    if (!*_delayCallBack) *_delayCallBack = TimeManager::NewDelayCallback();
    return *_delayCallBack;
}

Ref<AppUtil::TaskBehaviour> AppUtil::Task() {
    static Static<Ref<TaskBehaviour>> task;
    if (!*task) {
        const auto holder = GameObject::Create("DelayCallBack");
        holder->KeepAcrossScenes();
        *task = holder->AddComponent<TaskBehaviour>();
    }
    return *task;
}

}  // namespace Oxbow::DataCenter::Utility

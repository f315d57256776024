// The stored fields of the lords and their equipment.
#pragma once

#include "data/models/ModelPrelude.h"
#include "meta/progression/LordRecords.h"

namespace UserData {

class BaseLords : public DataModel {
public:
    BaseLords();

    void InitData() override;

    int CurLord() const { return curLord; }
    void SetCurLord(int value) { Store(curLord, value, "curLord"); }
    int MaxId() const { return maxId; }
    void SetMaxId(int value) { Store(maxId, value, "maxId"); }
    const Ref<App::Lord::LordTalent>& Talent() const { return talent; }
    void SetTalent(const Ref<App::Lord::LordTalent>& value) { Store(talent, value, "talent"); }
    /// Saves a change made inside the talent record.
    void SaveTalent() { SaveField("talent"); }

    /// By lord id. The model class has the same name, so this is reached as `BaseLords::Lords`.
    DBDictionary<int, Ref<App::Lord::Lord>> Lords;
    /// By the unique id of the piece.
    DBDictionary<int, Ref<App::Lord::LordEquip>> Equips;
    /// Activity id to lord id.
    DBDictionary<int, int> ActivityLordAppear;

protected:
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) int curLord;
    DB_VALUE(Save, Remote, Remote) MapRef<int, Ref<App::Lord::Lord>> lords;
    DB_VALUE(Save, Remote, Remote) int maxId;
    DB_VALUE(Save, Remote, Remote) MapRef<int, Ref<App::Lord::LordEquip>> equips;
    DB_VALUE(Save, Remote, Remote) Ref<App::Lord::LordTalent> talent;
    DB_VALUE(Save, Local, Local) Map<int, int> activityLordAppear;
};

}  // namespace UserData

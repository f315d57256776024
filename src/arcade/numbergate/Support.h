// What all parts of the number-gate game need: its tables, pooled objects and sounds.
#pragma once

#include "arcade/numbergate/NumberGateFwd.h"
#include "config/ConfigManager.h"
#include "config/sheets/ModeConsts.h"
#include "config/tables/NumberGateTables.h"

namespace App::Arcade::NumberGate::Detail {

inline Ref<NumberGateConst> Constants() {
    return ConfigManager::GetConfig<NumberGateConst>();
}

template <class Table>
auto RowOf(int id) {
    return ConfigManager::GetConfig<Table>()->GetRowData(id);
}

Ref<GameObject> LoadTemplate(const std::string& path);
/// An active copy from the arcade's pool, at `localPosition` under `parent`; without one, at its own local values.
Ref<GameObject> Take(const Ref<GameObject>& original, const Ref<Transform>& parent,
                     std::optional<Vector2> localPosition = Vector2{});
/// Destroys what no pool has made. Takes an empty handle too.
void GiveBack(const Ref<GameObject>& object);
/// The copy goes back by itself.
void PlayEffect(const Ref<GameObject>& original, const Ref<Transform>& parent, Vector2 worldPosition, float seconds);
void PlaySound(const std::string& key);

}  // namespace App::Arcade::NumberGate::Detail

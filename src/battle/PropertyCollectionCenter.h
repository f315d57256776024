// Sums the bonuses that a chapter gives to heroes.
#pragma once

#include "base/Marks.h"
#include "battle/BattleFwd.h"
#include "battle/modes/PropertyData.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

using ChapterSource::PropertyData;
using ChapterSource::PropertyField;
using ChapterSource::PropertyFilterType;

class PropertyCollectionCenter : public Object {
public:
    explicit PropertyCollectionCenter(const Ref<GamePlay::Game>& game) : _game(game) {}

    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    const List<Ref<PropertyData>>& FieldValues() const { return _fieldValues; }

    void Init(List<Ref<PropertyData>> entries) { _fieldValues = std::move(entries); }
    void Clear() { _fieldValues.Clear(); }

    float GetFieldValueWithAnyFilter(PropertyField field, const Map<PropertyFilterType, int>& filters) const;
    float GetFieldValueWithFilter(PropertyField field, PropertyFilterType type, int value) const;
    /// The entries aimed at this hero or at its attack attribute. Builds no map, so it suits every hit.
    float GetFieldValueForHero(PropertyField field, int heroId, int attackAttribute) const;

private:
    Weak<GamePlay::Game> _game;
    SAVED ENCODED_BY(App::GamePlay::LevelRecord::PropertyDataJsonConverter) List<Ref<PropertyData>> _fieldValues;
};

}  // namespace App::GamePlay

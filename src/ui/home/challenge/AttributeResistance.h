// The row of icons that tells which kinds of damage an enemy resists, and which it is weak to.
#pragma once

#include "battle/modes/IChapterWave.h"

class AttackAttributeConfig;
class EnemyConfig;
namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace App::UI::Home {

class AttributeIcon : public Component {
public:
    /// Shows the change of damage: a resistance of 0.25 is "-25%".
    void Initialize(const Ref<AttackAttributeConfig>& config, float percent, float iconScale);

private:
    Ref<Image> _image;
    Ref<Text> _text;
};

class AttributeResistance : public Component {
public:
    /// An enemy as it comes on one day.
    struct EnemyData {
        Ref<EnemyConfig> Enemy;
        Ref<GamePlay::ChapterSource::IChapterWave> Wave;
    };

    /// Fits the row's width to its icons.
    bool AutoSize = false;
    float IconScale = 1;

    /// False, with the row hidden, for an enemy that has no resistances.
    bool Initialize(const EnemyData& data);

private:
    Ref<GameObject> _iconPrefab;
    Ref<Transform> _attributeResContent;
    List<Ref<GameObject>> _listIcons;
};

}  // namespace App::UI::Home

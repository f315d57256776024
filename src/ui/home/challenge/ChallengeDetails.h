// The popups about the daily challenge's bosses and goals.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/challenge/AttributeResistance.h"

namespace Engine {
class Material;
class SkeletonGraphic;
class Sprite;
class Toggle;
}  // namespace Engine
namespace App::UI::Common {
class CommonItem;
}

namespace App::UI::Home {

/// Gives a widget the look of an enemy's battle object, at `scale` times its size there.
void ShowEnemySkeleton(const Ref<SkeletonGraphic>& view, const Ref<EnemyConfig>& enemy, const Ref<Material>& material,
                       float scale);

class ChallengeChapterBossBuffResistanceItem : public Component {
public:
    /// `callback` runs whenever the icon is switched on.
    void SetData(const Ref<Sprite>& sprite, Action<> callback);
    void OnToggleValueChanged(bool isOn);

protected:
    void Awake() override;

private:
    Ref<Image> _icon;
    Ref<Toggle> _toggle;
    Action<> _callback;
};

class ChallengeChapterBossDetailItem : public Component {
public:
    void Initialize(const AttributeResistance::EnemyData& data, float scale);
    /// Only a boss shows the status effects that it resists.
    void LoadBuffResistanceIcons(const Ref<EnemyConfig>& enemyConfig);

private:
    Ref<SkeletonGraphic> _bossAnim;
    Ref<AttributeResistance> _attributeResistance;
    Ref<Text> _textDesc;
    Ref<Text> _textDescNoRes;
    Ref<Material> _graphicMaterial;
    Ref<GameObject> _buffResistanceRoot;
    Ref<Transform> _buffResistanceContent;
    Ref<GameObject> _buffResistancePrefab;
    Ref<Text> _resistanceDesc;
};

class ChallengeChapterBossDetail : public LayerContent {
public:
    /// Opens a little above the world position.
    static void Create(const List<AttributeResistance::EnemyData>& enemyConfigs, Vector3 position);
    void Initializes(const List<AttributeResistance::EnemyData>& enemyDatas, Vector3 position);

private:
    Ref<RectTransform> _content;
    Ref<GameObject> _prefabItem;
    Ref<RectTransform> _bg;
};

class ChallengeChapterGoalBoxDetail : public PopupLayerContent {
public:
    /// Opens a little above the world position.
    static void Create(int id, Vector3 position);
    /// Shows the goal's items and what its boxes hold; other rewards get no icon.
    void Initialize(int id);
    /// Adds an icon.
    Ref<Common::CommonItem> GetItem();
    void OnClickClose() { Close(); }

private:
    Ref<Transform> _layout;
    Ref<Common::CommonItem> _commonItem;
    Ref<Text> _goal;
};

}  // namespace App::UI::Home

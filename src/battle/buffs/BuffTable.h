// The keyed, ticking table inside the buff set of a hero or a battle.
#pragma once

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/BuffWalk.h"

namespace App::GamePlay::Buff::Detail {

/// The fields overlap within 32 bits, so different buffs can share a key; they then count as one buff.
std::int64_t BuffKey(int casterID, int distinctID, int buffType, const Ref<Game>& game);

/// A buff may add to the table, or have it cleared, from within any of its calls.
template <class T>
class BuffTable {
public:
    Map<std::int64_t, Ref<T>> Buffs;

    bool IsClearing() const { return _isClearing; }

    template <class Test>
    Ref<T> Find(Test test) const {
        for (const auto& [key, buff] : Buffs) {
            if (test(*buff)) return buff;
        }
        return nullptr;
    }

    template <class Test>
    List<Ref<T>> Where(Test test) const {
        List<Ref<T>> found;
        for (const auto& [key, buff] : Buffs) {
            if (test(*buff)) found.Add(buff);
        }
        return found;
    }

    template <class Test>
    int CountIf(Test test) const {
        int count = 0;
        for (const auto& [key, buff] : Buffs) count += test(*buff) ? 1 : 0;
        return count;
    }

    template <class Test>
    void EndIf(Test test) {
        for (const auto& [key, buff] : Buffs) {
            if (test(*buff)) buff->SetEnded();
        }
    }

    void Update(float deltaTime, Pool::ObjectPoolSet& pools) {
        _keyIterator.Clear();
        _endedBuffs.Clear();
        for (const auto& entry : Buffs) _keyIterator.Add(entry.Key);

        for (int i = 0; i < _keyIterator.Count(); ++i) {
            const std::int64_t key = _keyIterator[i];
            const Ref<T> buff = Buffs.GetOrDefault(key);
            if (!buff) continue;
            buff->Update(deltaTime);
            if (buff->Ended()) _endedBuffs.Add(key);
        }
        for (int i = 0; i < _endedBuffs.Count(); ++i) {
            // A buff renewed since it was found ended, or one of the owner's next life under its key, would be lost.
            const Ref<T> buff = Buffs.GetOrDefault(_endedBuffs[i]);
            if (!buff || !buff->Ended()) continue;
            Buffs.Remove(_endedBuffs[i]);
            pools.Recycle(buff);
        }
    }

    void Clear(Pool::ObjectPoolSet& pools) {
        // A removal that kills the owner clears the table again from within: each buff would be recycled twice.
        if (_isClearing) return;
        const List<Ref<T>> buffs = Buffs.Values();
        Buffs.Clear();
        // This also ends a tick that is under way.
        _keyIterator.Clear();
        _endedBuffs.Clear();

        struct Reopen {
            bool& IsClearing;
            ~Reopen() { IsClearing = false; }
        } reopen{_isClearing};
        _isClearing = true;
        for (const Ref<T>& buff : buffs) pools.Recycle(buff);
    }

private:
    List<std::int64_t> _keyIterator;
    List<std::int64_t> _endedBuffs;
    bool _isClearing = false;
};

/// The rule for a repeated add of a buff with a stackable `Value`: it stacks up to the newcomer's limit, or without a
/// limit the stronger record wins. Gives the gain in `Value`, or none when the add gained nothing.
template <class Data>
std::optional<float> MergeStacking(Data& data, const Data& other, int& stackCount) {
    if (other.MaxSuperpositionCount >= 1) {
        if (stackCount >= other.MaxSuperpositionCount) return std::nullopt;
        ++stackCount;
        data.Duration = other.Duration;
        data.Value += other.SuperpositionValue;
        return other.SuperpositionValue;
    }
    if (!(other.Value > data.Value)) {
        data.Duration = other.Duration;
        return std::nullopt;
    }
    const float gain = other.Value - data.Value;
    data = other;
    return gain;
}

}  // namespace App::GamePlay::Buff::Detail

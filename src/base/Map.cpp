/*
 * Finds slots by hash through one linked chain per bucket. Claiming reuses a released slot or
 * appends one, then links it at the head of its chain; releasing unlinks it and keeps its number
 * for reuse.
 */
#include "base/Map.h"

namespace Base::Detail {

namespace {
// A power of two, kept so by doubling, because `BucketOf` masks with the size less one.
constexpr std::size_t MinBuckets = 8;
}

int SlotIndex::Claim(std::size_t hash) {
    if (!_free.empty()) {
        const int slot = _free.back();
        _free.pop_back();
        _slots[slot].Hash = hash;
        Link(slot);
        return slot;
    }
    const int slot = static_cast<int>(_slots.size());
    if (_slots.size() == _buckets.size()) {
        _buckets.assign(std::max(MinBuckets, _buckets.size() * 2), None);
        // No slot is free at this point, so all the old ones belong in the new chains.
        for (int i = 0; i < slot; ++i) Link(i);
    }
    _slots.push_back({hash, None});
    Link(slot);
    return slot;
}

void SlotIndex::Release(int slot) {
    int* link = &_buckets[BucketOf(_slots[slot].Hash)];
    while (*link != slot) link = &_slots[*link].Next;
    *link = _slots[slot].Next;
    _free.push_back(slot);
}

void SlotIndex::Clear() {
    std::fill(_buckets.begin(), _buckets.end(), None);
    _slots.clear();
    _free.clear();
}

void SlotIndex::Link(int slot) {
    _slots[slot].Next = std::exchange(_buckets[BucketOf(_slots[slot].Hash)], slot);
}

}  // namespace Base::Detail

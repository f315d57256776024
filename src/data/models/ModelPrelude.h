// The store's names that the player models use unqualified.
#pragma once

#include "data/store/Containers.h"
#include "data/store/DataModel.h"

namespace UserData {

using namespace Base;
using Oxbow::DataCenter::DataModel;
using Oxbow::DataCenter::DBArray;
using Oxbow::DataCenter::DBDictionary;
using Oxbow::DataCenter::DBList;

/// Gives a shared list or map field a new empty collection; those who hold the old one keep it.
template <class Collection>
void Renew(Ref<Boxed<Collection>>& field) {
    field = New<Boxed<Collection>>();
}

}  // namespace UserData

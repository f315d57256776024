// Every sound and piece of music.
#pragma once

#include "config/ConfigTable.h"

class AssetRef;

class AudioConfig : public Object {
public:
    std::string Id;
    Ref<AssetRef> Asset;
    float Volume = 0;
    float Interval = 0;  ///< Seconds before the same sound starts again.
    bool Load = false;   ///< At start-up instead of on first use.
};

class AudioConfigTable : public PostProcessedConfigTable<AudioConfig, std::string> {
public:
    static constexpr int __col_count = 5;
};

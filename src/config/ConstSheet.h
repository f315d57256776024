// The base of the constants sheets: named single values, read from "key,value,note" lines.
#pragma once

#include "config/ConfigBase.h"

/// The fields of the derived class are the sheet's keys, and its name is the name of the file.
class ConstSheet : public Oxbow::CSVConfig::ConfigBase {
public:
    /// Sets the keys that the text names and leaves the others, so that a variant can be parsed over the regular
    /// file. A line of fewer than three cells is reported, and then nothing is set.
    void ParseConfigure(std::string_view text) override;
};

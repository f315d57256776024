// The fuzz targets: each one feeds a parser of outside input with what libFuzzer makes of its seeds.
#pragma once

#include <string>
#include <string_view>

namespace Fuzz {

struct Target {
    const char* Name;
    /// Runs once, before the first input. With a folder, it also writes its seeds there.
    void (*SetUp)(const std::string& seedFolder);
    /// A bad input may be refused in any documented way; a crash, a sanitizer report or another exception is a fault.
    void (*Run)(std::string_view input);
};

/// Makes a target known to `brannock-fuzz` by its name. Called by each target's file as the program starts.
bool Register(const Target& target);

/// Writes one seed, when there is a folder.
void WriteSeed(const std::string& folder, const std::string& name, std::string_view bytes);

}  // namespace Fuzz

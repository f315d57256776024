// The stored preferences file, as a damaged or altered disk would give it back.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <limits>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using namespace Engine;

constexpr const char* WrittenKey = "Fuzz.Written";
constexpr const char* MemoryFolder = "/dev/shm";

std::string folder;

std::string PathOf(const char* ending = "") {
    return Path::Combine(folder, "preferences") + ending;
}

/// The header that the file's own checksum makes, so that most inputs get past it to the values.
std::string WithHeader(std::string_view body) {
    return Format("brannock-preferences 1 {0:x8}\n{1}", Crypto::Crc32(body), body);
}

/// Every value, read the three ways.
std::string Everything() {
    std::string all;
    for (const std::string& key : Preferences::Keys()) {
        all += Format("{0}={1}|{2}|{3};", key, Preferences::GetInt(key, -1), Preferences::GetFloat(key, -1),
                      Preferences::GetString(key, "-"));
    }
    return all;
}

void SetUp(const std::string& seeds) {
    Log::SetConsoleEnabled(false);
    // In memory where there is such a folder, since each save waits for the disk.
    folder = Files::FolderExists(MemoryFolder) ? Path::Combine(MemoryFolder, Format("brannock-fuzz-{0}", getpid()))
                                               : Files::CreateTemporaryFolder();
    Files::CreateFolder(folder);
    std::atexit([] { Files::DeleteFolder(folder); });
    Preferences::Open(PathOf());
    Preferences::SetInt("User.Level", 12);
    Preferences::SetFloat("Settings.Music", 0.75f);
    Preferences::SetFloat("Battle.Speed", std::numeric_limits<float>::infinity());
    Preferences::SetString("User.Name", "\xE4\xB8\xAD name \"quoted\"");
    Preferences::SetString("User.LevelRecord", R"({"_day":2,"_board":{"_slots":[[{"Type":1}]]}})");
    Preferences::Save();
    const std::string file = Files::Read(PathOf());
    Fuzz::WriteSeed(seeds, "whole", "W" + file);
    Fuzz::WriteSeed(seeds, "body", "B" + file.substr(file.find('\n') + 1));
    Preferences::Close();
}

/// The first byte tells whether the rest is the whole file or only the part after its header.
void Run(std::string_view input) {
    for (const char* ending : {"", ".backup", ".damaged"}) Files::Delete(PathOf(ending));
    const bool isWhole = !input.empty() && input.front() == 'W';
    if (!input.empty()) input.remove_prefix(1);
    Files::Write(PathOf(), isWhole ? std::string(input) : WithHeader(input));

    Preferences::Open(PathOf());
    Preferences::DeleteKey(WrittenKey);
    const std::string read = Everything();
    Preferences::SetInt(WrittenKey, 1);
    const bool isSaved = Preferences::Save();
    Preferences::Close();
    if (!isSaved) return;

    // What was read and written back must read the same.
    Preferences::Open(PathOf());
    Preferences::DeleteKey(WrittenKey);
    if (const std::string reread = Everything(); reread != read) {
        std::cerr << "the preferences changed on their way through the file:\n" << read << "\n" << reread << '\n';
        std::abort();
    }
    Preferences::Close();
}

const bool registered = Fuzz::Register({"preferences", SetUp, Run});

}  // namespace

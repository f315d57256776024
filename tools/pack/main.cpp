// brannock-pack: turns the content folder into bundles and the version file.
#include <iostream>

#include "base/Files.h"
#include "engine/host/Settings.h"
#include "tools/pack/Packer.h"

namespace {

constexpr const char* Usage =
    "Usage: brannock-pack CONTENT_FOLDER OUTPUT_FOLDER [SETTINGS_FILE]\n"
    "The settings file gives the key of the enciphered bundles.\n";

int Run(const std::string& source, const std::string& output, const char* settingsFile) {
    Engine::Settings settings;
    if (settingsFile) settings.Load(settingsFile);

    Pack::Packer packer(Pack::ReadSourceFiles(source));
    packer.Check();
    for (const std::string& error : packer.Errors()) std::cerr << Base::Path::Combine(source, error) << '\n';
    // What is sound is written all the same, so that one mistake does not hold up work on the rest.
    packer.Write(output, settings.BundleKey);
    return packer.Errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << Usage;
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argc == 4 ? argv[3] : nullptr);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

// The naming rules that the packer and the loaders share.
#include "engine/assets/ContentNames.h"

namespace Engine {

namespace {

char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// The whole first folder must match: "builtin" and "builtin/fonts" qualify, "builtins/fonts" does
// not.
bool IsBuiltInBundle(std::string_view bundle) {
    return bundle.substr(0, bundle.find('/')) == BuiltInBundle;
}

std::string BundleOfFile(std::string_view file) {
    std::string bundle;
    // A skipped folder is still cut off by the loop step, so "a/_b/c/x.png" gives "a/c". A path
    // without a slash gives an empty name.
    for (std::size_t end; (end = file.find('/')) != std::string_view::npos; file.remove_prefix(end + 1)) {
        if (file.starts_with('_')) continue;
        if (!bundle.empty()) bundle += '/';
        bundle += file.substr(0, end);
    }
    return bundle;
}

std::string_view EndingOfFile(std::string_view file) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the search starts at the
    // front. Without a dot, min yields the size, as substr throws beyond it.
    return file.substr(std::min(file.find('.', file.rfind('/') + 1), file.size()));
}

std::string_view WithoutTag(std::string_view key) {
    return key.substr(0, key.find('#'));
}

bool IsSameMember(std::string_view a, std::string_view b) {
    if (a.starts_with('_')) a.remove_prefix(1);
    if (b.starts_with('_')) b.remove_prefix(1);
    return !a.empty() && a.size() == b.size() && Fold(a[0]) == Fold(b[0]) && a.substr(1) == b.substr(1);
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = Fold(c);
    return folded;
}

}  // namespace Engine

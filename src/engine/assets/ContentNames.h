// The naming rules that the packer and the loaders share.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Ends the name of every bundle file.
inline constexpr std::string_view BundleSuffix = ".bytes";
/// Where the bundles of the version file lie, below the packaged files.
inline constexpr std::string_view BundleFolder = "assetpack";
/// The bundles of this name and below it are the built-in resources.
inline constexpr std::string_view BuiltInBundle = "builtin";

bool IsBuiltInBundle(std::string_view bundle);

/// The bundle of a file given by its path below the content folder: its folders, less those that begin with "_".
std::string BundleOfFile(std::string_view file);
/// The file name from its first dot on.
std::string_view EndingOfFile(std::string_view file);

/// "Dot#b" without "#b".
std::string_view WithoutTag(std::string_view key);

/// Equal but for a leading underscore and the case of the first letter.
bool IsSameMember(std::string_view a, std::string_view b);

/// Lower-cases the ASCII letters.
std::string FoldCase(std::string_view text);

}  // namespace Engine

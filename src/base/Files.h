// Whole files, folders and paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Errors.h"
#include "base/List.h"

namespace Base {

/// The message begins with the path.
class FileError : public Error {
public:
    using Error::Error;
};

/// What changes or reads something throws `FileError` when it cannot.
namespace Files {

enum class Access { Everyone, OwnerOnly };

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
std::int64_t Size(const std::string& path);
std::string Read(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);

/// Writes a temporary file, syncs it and renames it, so that a kill leaves the old or the new contents.
/// Like `Write` and `Append`, makes the folder when it is missing.
void WriteAtomic(const std::string& path, std::string_view bytes, Access access = Access::Everyone);
/// Quicker, for files that can be made again.
void Write(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);

void CreateFolder(const std::string& path);
/// Replaces a file at `to`.
void Move(const std::string& from, const std::string& to);
/// False when there was nothing to delete.
bool Delete(const std::string& path);
bool DeleteFolder(const std::string& path);
/// Full paths in sorted order; none for a missing folder.
List<std::string> ListFiles(const std::string& folder, bool recursive = false);
/// A new, empty folder of the user's own among the system's temporary files.
std::string CreateTemporaryFolder();

}  // namespace Files

namespace Path {

/// Puts one "/" between the two, also when `name` begins with one.
std::string Combine(std::string_view folder, std::string_view name);
/// Before the last "/"; empty without one.
std::string FolderOf(std::string_view path);
std::string FileName(std::string_view path);
std::string FileNameWithoutExtension(std::string_view path);
/// With its dot; empty without one.
std::string Extension(std::string_view path);
/// True for a name from outside that stays below whatever folder it is put under.
bool IsSafeRelative(std::string_view path);

}  // namespace Path

}  // namespace Base

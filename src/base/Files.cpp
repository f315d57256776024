// Whole files, folders and paths.
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "base/Text.h"

namespace Base {

namespace {

namespace fs = std::filesystem;

constexpr mode_t EveryoneMode = 0666;
constexpr mode_t OwnerMode = 0600;

void Check(const std::string& path, const std::error_code& error) {
    if (error) throw FileError(path + ": " + error.message());
}

[[noreturn]] void ThrowSystemError(const std::string& path) {
    const std::error_code error(errno, std::generic_category());
    throw FileError(path + ": " + error.message());
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = EveryoneMode) : _path(path) {
        if (flags & O_CREAT) Files::CreateFolder(Path::FolderOf(path));
        _descriptor = open(path.c_str(), flags | O_CLOEXEC, mode);
        if (_descriptor < 0) ThrowSystemError(path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string Read() {
        std::string bytes;
        char piece[1 << 16];
        while (const ssize_t count = read(_descriptor, piece, sizeof piece)) bytes.append(piece, Transferred(count));
        return bytes;
    }

    OpenFile& Write(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(Transferred(write(_descriptor, bytes.data(), bytes.size())));
        return *this;
    }

    /// Some file systems cannot sync at all, which is no failure of the write.
    void Sync() {
        if (fsync(_descriptor) != 0 && errno != EINVAL) ThrowSystemError(_path);
    }

private:
    std::size_t Transferred(ssize_t count) const {
        if (count < 0 && errno != EINTR) ThrowSystemError(_path);
        return count < 0 ? 0 : count;
    }

    std::string _path;
    int _descriptor;
};

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::int64_t Files::Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    Check(path, error);
    return static_cast<std::int64_t>(size);
}

std::string Files::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).Read();
}

std::optional<std::string> Files::TryRead(const std::string& path) {
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Files::WriteAtomic(const std::string& path, std::string_view bytes, Access access) {
    const std::string temporary = path + ".tmp";
    // A leftover may have wider rights than this file should get.
    unlink(temporary.c_str());
    try {
        OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? OwnerMode : EveryoneMode)
            .Write(bytes)
            .Sync();
        Move(temporary, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Files::Write(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

void Files::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    if (!path.empty()) fs::create_directories(path, error);
    Check(path, error);
}

void Files::Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(Exists(from) ? to : from, error);
}

bool Files::Delete(const std::string& path) {
    std::error_code error;
    const bool removed = fs::remove(path, error);
    Check(path, error);
    return removed;
}

bool Files::DeleteFolder(const std::string& path) {
    std::error_code error;
    const bool removed = fs::remove_all(path, error) > 0;
    Check(path, error);
    return removed;
}

List<std::string> Files::ListFiles(const std::string& folder, bool recursive) {
    List<std::string> paths;
    if (!FolderExists(folder)) return paths;
    std::error_code error;
    for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        if (!recursive) at.disable_recursion_pending();
        if (Exists(at->path())) paths.Add(at->path());
    }
    Check(folder, error);
    paths.Sort();
    return paths;
}

std::string Files::CreateTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "brannock-XXXXXX";
    if (!mkdtemp(path.data())) ThrowSystemError(path);
    return path;
}

std::string Path::Combine(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return Strings::TrimEnd(folder, "/") + '/' + Strings::TrimStart(name, "/");
}

std::string Path::FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string Path::FileName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Path::FileNameWithoutExtension(std::string_view path) {
    const std::string name = FileName(path);
    return name.substr(0, name.rfind('.'));
}

std::string Path::Extension(std::string_view path) {
    return FileName(path).substr(FileNameWithoutExtension(path).size());
}

bool Path::IsSafeRelative(std::string_view path) {
    return !path.empty() && !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           !Strings::Split(path, '/').Contains("..");
}

}  // namespace Base

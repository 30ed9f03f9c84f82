// Files the program keeps (the tape, the preferences) are reached only
// through these calls. A path is opened without blocking and then checked to
// be a regular file, so a FIFO, a device or a folder is refused at once with
// a message instead of hanging the program or being clobbered. Reads are
// bounded. A whole-file write goes to a temporary file with a unique name
// (mkstemp, never following a planted link) in the folder of the file it
// replaces, is flushed to disk and renamed over it; when the path is a
// symbolic link the link's target is the file replaced, so the link stays.
// Appends to a shared file take an advisory lock (flock).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel::files {

// An open file descriptor, closed when it goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();

  private:
    int fd_ = -1;
};

enum class Access { Read, ReadAppendCreate };

// Opens a regular file (following links: where the user keeps the file is
// the user's choice). Anything else, and any failure, gives none and the
// reason in `error` ("… is not a regular file", or the system's reason).
// `missing` is set when the file does not exist (for Read).
std::optional<FileHandle> openRegular(const std::filesystem::path& file, Access access,
                                      std::string& error, bool* missing = nullptr);

// Reads from the descriptor's start at most `limit` bytes.
std::optional<std::string> readHead(int fd, std::size_t limit, std::string& error);
// Reads the last `limit` bytes (all of a smaller file); `cut` tells whether
// the file was longer.
std::optional<std::string> readTail(int fd, std::size_t limit, bool& cut, std::string& error);

// Writes all bytes (retrying short writes).
bool writeAll(int fd, std::string_view bytes, std::string& error);

// The file a write to `file` must replace: the end of its chain of links
// (the path itself when it is no link, or a link to nothing yet).
std::filesystem::path writeTarget(const std::filesystem::path& file);

// Replaces the contents of `file` (or of its link's target) atomically: a
// unique temporary file beside the target, flushed, given the old file's
// permission bits, renamed over it. A failure leaves the old file whole and
// no temporary file behind.
bool replaceContents(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// An exclusive advisory lock on an open file, held for the object's life.
class FileLock {
  public:
    explicit FileLock(int fd);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return held_; }

  private:
    int fd_;
    bool held_ = false;
};

// The same on a descriptor held longer than one scope.
bool lockExclusive(int fd, std::string& error);
void unlock(int fd);

// Empties an open file.
bool truncateToEmpty(int fd, std::string& error);

// Closes a descriptor (none when negative).
void closeFile(int fd);

// True when the descriptor and the path name the same file now (the path
// was not renamed over since the descriptor was opened).
bool sameFile(int fd, const std::filesystem::path& file);

}  // namespace tavrel::files

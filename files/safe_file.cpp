// Every call here reports failure by value with a reason for the user; none
// throws. Descriptors are opened close-on-exec.
#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tavrel::files {

namespace fs = std::filesystem;

namespace {

// Joins the path with the system's text for err, so each message names the file it concerns.
std::string reason(const fs::path& file, int err) {
    return file.string() + ": " + std::strerror(err);
}

std::string notRegular(const fs::path& file) {
    return file.string() + ": is not a regular file";
}

}  // namespace

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

// The descriptor held before is closed before taking over the other's. Self-assignment is skipped,
// because closing first would close the very descriptor about to be kept.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

// Hands the descriptor to the caller, who then owns and must close it. The handle is left at -1,
// so its destructor closes nothing.
int FileHandle::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::optional<FileHandle> openRegular(const fs::path& file, Access access, std::string& error,
                                      bool* missing) {
    // Cleared up front, so after any failure it reads true only for ENOENT.
    if (missing) *missing = false;
    // O_NONBLOCK: opening a FIFO must not wait for a writer or reader.
    int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // Read opens read-only. The other access appends, and creates the file with mode 0644 (less
    // the umask) when it is absent.
    flags |= access == Access::Read ? O_RDONLY : (O_RDWR | O_APPEND | O_CREAT);
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT && missing) *missing = true;
        // Opening a folder for writing fails with EISDIR, and it gets the same message as a folder
        // opened for reading. A folder opened for reading is accepted by open and refused by the
        // check below.
        error = err == EISDIR ? notRegular(file) : reason(file, err);
        return std::nullopt;
    }
    // Wrapped before the checks, so every early return below closes the descriptor.
    FileHandle handle(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = reason(file, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegular(file);
        return std::nullopt;
    }
    // A regular file never blocks; reads and writes go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return handle;
}

namespace {

// Appends until out holds limit bytes or the file ends, and each read asks only for what is still
// allowed. For example, with limit 100000 and an empty out, the first read asks for 65536 bytes
// and the next for at most 34464. Interrupted reads are retried.
bool readUpTo(int fd, std::size_t limit, std::string& out, std::string& error) {
    std::vector<char> buf(64 * 1024);
    while (out.size() < limit) {
        const std::size_t want = std::min(buf.size(), limit - out.size());
        const ssize_t n = ::read(fd, buf.data(), want);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        out.append(buf.data(), static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> readHead(int fd, std::size_t limit, std::string& error) {
    std::string out;
    // Rewinds first, so the read starts at byte 0 wherever earlier reads or appends left the
    // offset.
    if (::lseek(fd, 0, SEEK_SET) < 0 || !readUpTo(fd, limit, out, error)) {
        if (error.empty()) error = std::strerror(errno);
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> readTail(int fd, std::size_t limit, bool& cut, std::string& error) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // True only when the file is strictly longer than limit. For a 150-byte file and a limit of
    // 100, reading starts at offset 50.
    cut = size > limit;
    if (::lseek(fd, cut ? static_cast<off_t>(size - limit) : 0, SEEK_SET) < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string out;
    if (!readUpTo(fd, limit, out, error)) return std::nullopt;
    return out;
}

bool writeAll(int fd, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes. remove_prefix drops what was written, and the
        // loop sends the rest.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path writeTarget(const fs::path& file) {
    fs::path p = file;
    // A bounded walk: a loop of links ends here and fails at the rename.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec)) break;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative link target is resolved against the folder holding the link.
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.lexically_normal();
}

bool replaceContents(const fs::path& file, std::string_view bytes, std::string& error) {
    const fs::path target = writeTarget(file);
    // A bare file name has no parent path, so its temporary file goes in the current folder,
    // beside the target, for the rename.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat old {};
    // A missing target is not an error: the new file gets mode 0644.
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        error = notRegular(file);
        return false;
    }
    // A hidden name that starts with the target's name. mkstemp replaces the six X's in place,
    // which is why name must be a writable string.
    std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp makes a new file with O_EXCL: a planted link is never followed.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = reason(file, errno);
        return false;
    }
    FileHandle temp(fd);
    std::string why;
    // The order follows from short-circuiting: permissions are set only after the bytes are
    // written, and fsync runs last, so the data is on disk before the rename makes it visible.
    const bool ok = writeAll(fd, bytes, why) &&
                    ::fchmod(fd, existed ? (old.st_mode & 07777) : 0644) == 0 && ::fsync(fd) == 0;
    const int err = errno;
    // release() hands the descriptor to close here so that close's result can be checked, and the
    // handle does not close it again.
    if (!ok || ::close(temp.release()) != 0) {
        // why holds writeAll's message when writing failed. Otherwise the errno saved above is
        // used.
        error = file.string() + ": " + (why.empty() ? std::strerror(err) : why);
        ::unlink(name.c_str());
        return false;
    }
    if (::rename(name.c_str(), target.c_str()) != 0) {
        error = reason(file, errno);
        ::unlink(name.c_str());
        return false;
    }
    return true;
}

// Blocks until the lock is granted. A failure is recorded only in held_, so callers check held().
FileLock::FileLock(int fd) : fd_(fd) {
    std::string ignored;
    held_ = lockExclusive(fd_, ignored);
}

FileLock::~FileLock() {
    if (held_) unlock(fd_);
}

bool lockExclusive(int fd, std::string& error) {
    int rc;
    // Retried when a signal interrupts the wait, so only other failures return false.
    do rc = ::flock(fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) error = std::strerror(errno);
    return rc == 0;
}

void unlock(int fd) {
    if (fd >= 0) ::flock(fd, LOCK_UN);
}

bool truncateToEmpty(int fd, std::string& error) {
    if (::ftruncate(fd, 0) == 0) return true;
    error = std::strerror(errno);
    return false;
}

void closeFile(int fd) {
    if (fd >= 0) ::close(fd);
}

// Compares the device and inode of the open file with whatever the path names now. The result is
// also false when either stat fails.
bool sameFile(int fd, const fs::path& file) {
    struct stat a {
    }, b{};
    return ::fstat(fd, &a) == 0 && ::stat(file.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace tavrel::files

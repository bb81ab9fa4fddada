// Writing the settings list back to its file. The whole new content is built in memory first.
// It goes to a temporary file beside the file it replaces, which is renamed over the old one
// only once it is complete on disk, so a failed save never costs the user the old settings and
// no partial file ever stands under the name. A link is followed to the file it names, as lock
// files do, and stays as it was. Where a rename would undo what the user set up (a second hard
// link, an owner the process cannot give a new file) or the folder takes no new name, the file
// is rewritten where it stands instead, and its old content put back if that write fails.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/config.h"

namespace {
constexpr int TemporaryAttempts = 100;
constexpr int LinkDepth = 40;  // as many links as the system follows in one name
constexpr std::size_t PathSize = 4096;

void CfgAppendLine(std::string &content, const CfgEntry *entry) {
    if (entry->key[0] != '\0') {
        content.append(entry->key).append("=").append(entry->value);
    } else if (std::strcmp(entry->value, entry->section) == 0) {
        content.append("[").append(entry->section).append("]");
    } else {
        content.append(entry->value);
    }
    content.append("\r\n");  // the file is the palmtop's: carriage return and line feed
}

std::string CfgContent() {
    std::string content;
    const CfgEntry *entry = CfgList.first;
    if (entry != nullptr && std::strcmp(entry->section, CfgList.fileName) == 0) {
        entry = entry->next;  // the file-name entry is never written
    }
    for (; entry != nullptr; entry = entry->next) CfgAppendLine(content, entry);
    return content;
}

const char *CfgNameOf(const char *path) {
    const char *slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

// The folder a path names its file in: "." for a bare name, "/" for a name at the root.
void CfgFolderOf(const char *path, char *folder) {
    std::size_t length = std::size_t(CfgNameOf(path) - path);
    if (length == 0) {
        std::snprintf(folder, PathSize, ".");
        return;
    }
    if (length > 1) --length;  // the slash goes, unless it is the root
    std::snprintf(folder, PathSize, "%.*s", int(length), path);
}

// Follows a chain of links from file to the name it ends at; a relative link counts from the
// link's own folder. False for a loop, a chain past the bound or a path too long.
bool CfgResolveLinks(const char *file, char *target) {
    if (std::strlen(file) >= PathSize) return false;
    std::snprintf(target, PathSize, "%s", file);
    for (int followed = 0;; ++followed) {
        char link[PathSize];
        ssize_t length = readlink(target, link, sizeof link);
        if (length < 0) return true;  // not a link, or nothing there: the chain ends here
        if (followed == LinkDepth || length >= ssize_t(sizeof link)) return false;
        link[length] = '\0';
        int prefix = link[0] == '/' ? 0 : int(CfgNameOf(target) - target);
        char next[PathSize];
        if (std::snprintf(next, sizeof next, "%.*s%s", prefix, target, link) >= int(sizeof next))
            return false;
        std::memcpy(target, next, sizeof next);
    }
}

// The names a save gives its temporary files: "<name>.<pid>-<n>.tmp".
bool CfgIsTemporaryName(const char *entry, const char *name, long *pid) {
    std::size_t length = std::strlen(name);
    if (std::strncmp(entry, name, length) != 0 || entry[length] != '.') return false;
    const char *at = entry + length + 1;
    if (!std::isdigit(static_cast<unsigned char>(*at))) return false;
    char *end = nullptr;
    *pid = std::strtol(at, &end, 10);
    if (*end != '-' || !std::isdigit(static_cast<unsigned char>(end[1]))) return false;
    std::strtol(end + 1, &end, 10);
    return std::strcmp(end, ".tmp") == 0;
}

// True while the process that made a temporary file may still be saving; never for this one,
// which is not.
bool CfgSaverRuns(long pid) {
    if (pid <= 0 || pid > INT32_MAX || pid == long(getpid())) return false;
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// A save killed part way leaves its temporary file beside the intact old one. The next save
// removes such files: only regular files of the naming pattern, only in that folder, and only
// when their process has ended, since another KIV may be saving at this moment.
void CfgRemoveLeftovers(const char *target) {
    char folder[PathSize];
    CfgFolderOf(target, folder);
    DIR *listing = opendir(folder);
    if (listing == nullptr) return;
    const char *name = CfgNameOf(target);
    while (const dirent *item = readdir(listing)) {
        long pid = 0;
        struct stat status;
        if (!CfgIsTemporaryName(item->d_name, name, &pid) || CfgSaverRuns(pid)) continue;
        if (fstatat(dirfd(listing), item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        unlinkat(dirfd(listing), item->d_name, 0);
    }
    closedir(listing);
}

// Created exclusively, so no file or link that already has the name is ever followed.
int CfgCreateTemporary(const char *file, char *name) {
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        int length = std::snprintf(name, PathSize, "%s.%ld-%d.tmp", file,
                                   static_cast<long>(getpid()), attempt);
        if (length < 0 || static_cast<std::size_t>(length) >= PathSize) {
            errno = ENAMETOOLONG;
            return -1;
        }
        int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes the bytes from the start of the file.
bool CfgPutAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += std::size_t(count);
    }
    return true;
}

bool CfgGetAll(int fd, std::string &bytes) {
    char chunk[4096];
    for (;;) {
        ssize_t count = pread(fd, chunk, sizeof chunk, off_t(bytes.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        bytes.append(chunk, std::size_t(count));
    }
}

// Rewrites the file where it stands: its inode, links, owner and permissions stay. The old
// content is read first and written back when the new content cannot be written whole.
int CfgWriteInPlace(const char *target, const struct stat &old, const std::string &content) {
    int fd = open(target, O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat now;
    std::string previous;
    bool same = fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == old.st_dev &&
                now.st_ino == old.st_ino;
    if (!same || !CfgGetAll(fd, previous)) {
        close(fd);
        return 0;
    }
    bool written = CfgPutAll(fd, content) && ftruncate(fd, off_t(content.size())) == 0 &&
                   fsync(fd) == 0;
    if (!written) {
        // The old content fits the blocks the file already holds.
        if (CfgPutAll(fd, previous) && ftruncate(fd, off_t(previous.size())) == 0) fsync(fd);
    }
    bool closed = close(fd) == 0;
    return written && closed ? 1 : 0;
}

// The new file takes the old one's owner, group and permission bits as far as the process may
// give them; false when the owner or the group could not be kept.
bool CfgKeepOwner(int fd, const struct stat &old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // the owner and group stay the process's; the check below says so
    }
    fchmod(fd, old.st_mode & 0777);
    struct stat made;
    return fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

// True only when every byte reached the disk and the file closed cleanly; closes fd always.
bool CfgWriteAndClose(int fd, const std::string &content) {
    bool written = CfgPutAll(fd, content) && fsync(fd) == 0;
    bool closed = close(fd) == 0;
    return written && closed;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void CfgSyncFolder(const char *file) {
    char folder[PathSize];
    CfgFolderOf(file, folder);
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The rename: false, with the temporary file gone, when any step fails.
bool CfgReplace(int fd, const char *temporary, const char *target, const std::string &content) {
    if (CfgWriteAndClose(fd, content) && std::rename(temporary, target) == 0) return true;
    unlink(temporary);
    return false;
}
}  // namespace

int CfgWrite(const char *file) {
    if (file == nullptr || file[0] == '\0') return 0;
    char target[PathSize];
    if (!CfgResolveLinks(file, target)) return 0;
    // A folder, FIFO or device in the file's place is left alone, and so is a file the user may
    // not write: only a plain file, or none, is replaced.
    struct stat old;
    bool exists = lstat(target, &old) == 0;
    if (!exists && errno != ENOENT) return 0;
    if (exists && (!S_ISREG(old.st_mode) || access(target, W_OK) != 0)) return 0;
    std::string content = CfgContent();
    CfgRemoveLeftovers(target);
    // After a rename a second name of the file would keep the old content.
    if (exists && old.st_nlink > 1) return CfgWriteInPlace(target, old, content);
    char temporary[PathSize];
    int fd = CfgCreateTemporary(target, temporary);
    if (fd < 0) {
        // A folder the user may not add names to can still hold a file the user may write.
        bool forbidden = errno == EACCES || errno == EPERM;
        return exists && forbidden ? CfgWriteInPlace(target, old, content) : 0;
    }
    if (exists && !CfgKeepOwner(fd, old)) {
        close(fd);
        unlink(temporary);
        return CfgWriteInPlace(target, old, content);
    }
    if (!CfgReplace(fd, temporary, target, content)) return 0;
    CfgSyncFolder(target);
    return 1;
}

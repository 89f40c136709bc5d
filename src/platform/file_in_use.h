#pragma once
// Whether another program holds a file open without sharing it. On this
// platform a program says so with an exclusive advisory lock (flock), so the
// test is whether an exclusive lock of our own would be refused.

#include <QString>

namespace tess::platform {

// True only when the file exists and is locked by someone else; a missing or
// unreadable file gives false. The file is closed again before returning.
bool FileHeldExclusively(const QString& path);

}  // namespace tess::platform

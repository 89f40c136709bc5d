#pragma once
// Folders that belong to this user alone: where the documents shown go and
// where the running copy listens for later ones. Another local user must not
// be able to plant anything there first.

#include <QString>

namespace tess::platform {

// $TMPDIR when it names an existing absolute folder other than the root,
// else /tmp.
QString userTempFolder();

// Whether `folder` can be trusted as this user's own: every folder above it
// belongs to root or this user and is writable by nobody else unless sticky,
// and `folder` itself, created with mode 0700 when missing, is a real folder
// (no link) of this user that nobody else may enter.
bool ensurePrivateFolder(const QString& folder);

// "<temp>/tessaline-<uid>", not checked: see ensurePrivateFolder.
QString userPrivateFolder();

// userPrivateFolder(), made private when missing. When that name is taken by
// anything else (another user's folder, one open to others, a link, a file),
// the first private "<temp>/tessaline-<uid>-XXXXXX" instead, made with
// mkdtemp when there is none, so that every copy of this user meets in the
// same one. Empty when the temporary folder itself cannot be trusted.
QString privateTempFolder();

// $XDG_RUNTIME_DIR when it is private, else privateTempFolder().
QString privateRuntimeFolder();

}  // namespace tess::platform

#pragma once
// What reading a .docx may cost, and why a reading fails. The files are
// untrusted: every size and every count a reader meets is capped, so that
// any file is read or refused in a bounded time and memory.

#include <QtGlobal>
#include <cstdint>

namespace tess::docx {

struct PackageLimits {
  qint64 maxFileSize = 64LL << 20;
  qint64 maxEntries = 2000;
  qint64 maxPartSize = 32LL << 20;
  qint64 maxTotalInflated = 128LL << 20;
  // Beyond a small allowance, the parts may inflate to at most this many
  // times the size of the file: a few kilobytes must not become gigabytes.
  qint64 inflateAllowance = 4LL << 20;
  qint64 maxInflateRatio = 100;
  // The positions of a document's story, each held in memory.
  qint64 maxStoryLength = 4LL << 20;
  // Elements open at once in one part.
  int maxDepth = 160;
  // Attributes and namespace declarations on one element.
  int maxAttributes = 256;
  // Elements and attributes of all parts together: the work of a reading.
  qint64 maxMarkup = 4LL << 20;
};

enum class ReadError : std::uint8_t {
  None,
  FileTooLarge,       // the file is over the size cap
  NotAZip,            // not a zip, or its directory is damaged
  TooManyEntries,     // more zip entries than the cap
  MissingPart,        // a part the package needs is not there
  CorruptPart,        // damaged compressed data or a wrong checksum
  PartTooLarge,       // one part inflates past the cap for a part
  ZipBomb,            // the parts inflate past the total or the ratio to the file
  MalformedXml,       // a part is not well-formed XML
  NotADocument,       // the main part holds no w:document
  Dtd,                // a document type declaration, refused outright
  TooDeep,            // elements nested past the depth cap
  TooManyAttributes,  // attributes on one element, or namespaces in scope, past the cap
  TooMuchMarkup,      // elements and attributes past the cap for the whole package
  StoryTooLong,       // the story holds more positions than the cap
};

}  // namespace tess::docx

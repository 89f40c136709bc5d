#pragma once
// The zip package under a .docx. Reading holds the whole file in memory and
// never extracts anything to disk; every size is capped by what is actually
// inflated, since the sizes a zip directory declares can lie.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "docx/reading.h"

struct zip;
struct zip_source;
struct zip_stat;
struct libdeflate_decompressor;

namespace tess::docx {

class PackageReader {
 public:
  // Opens the zip held in `bytes`; error() says why when it cannot be read:
  // too large, not a zip, or too many entries.
  explicit PackageReader(QByteArray bytes, const PackageLimits& limits = {});
  ~PackageReader();
  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  // A part by its name without the leading "/", matched regardless of case.
  // Fails when it is missing, corrupt or over the limits, and error() says which.
  std::optional<QByteArray> part(const QString& name);
  bool has(const QString& name) const;
  // The first failure of opening the package or of reading one of its parts.
  ReadError error() const { return error_; }

 private:
  std::optional<QByteArray> failed(ReadError error);
  // A deflated part, its checksum checked; `out` is sized as the directory says.
  std::optional<QByteArray> inflated(std::uint64_t entry, const zip_stat& st, QByteArray out,
                                     qint64 room, ReadError over);

  QByteArray bytes_;
  PackageLimits limits_;
  zip* archive_ = nullptr;
  libdeflate_decompressor* inflater_ = nullptr;
  QHash<QString, qint64> index_;  // lower-case name -> entry
  qint64 inflated_ = 0;
  ReadError error_ = ReadError::None;
};

// A part read when it is first asked for: inflated, capped and checked
// (checksum included) by its package then, as part() does, and kept. The
// package stays in memory until its last such part has been read.
class LazyPart {
 public:
  LazyPart(std::shared_ptr<PackageReader> package, QString name)
      : package_(std::move(package)), name_(std::move(name)) {}
  // The part, or nothing when it is damaged or over the limits. Const, as
  // the pictures that hold it are shared as const: reading it once is no
  // change to them.
  const std::optional<QByteArray>& bytes() const;

 private:
  mutable std::shared_ptr<PackageReader> package_;
  QString name_;
  mutable std::optional<QByteArray> bytes_;
};

// A zip of the parts in the given order; pictures and small parts are
// stored, larger XML deflated.
std::optional<QByteArray> writePackage(const std::vector<std::pair<QString, QByteArray>>& parts);

}  // namespace tess::docx

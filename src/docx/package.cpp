#include "docx/package.h"

#include <zip.h>

#include <algorithm>

namespace tess::office {

PackageReader::PackageReader(QByteArray bytes, const PackageLimits& limits)
    : bytes_(std::move(bytes)), limits_(limits) {
  if (bytes_.size() > limits.maxFileSize) {
    failed(ReadError::FileTooLarge);
    return;
  }
  if (bytes_.isEmpty()) {
    failed(ReadError::NotAZip);
    return;
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(
      bytes_.constData(), static_cast<zip_uint64_t>(bytes_.size()), 0, &error);
  if (source) {
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) zip_source_free(source);
  }
  zip_error_fini(&error);
  if (!archive_) {
    failed(ReadError::NotAZip);
    return;
  }
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  if (count < 0 || count > limits.maxEntries) {
    failed(ReadError::TooManyEntries);
    return;
  }
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) continue;
    const QString key = QString::fromUtf8(name).toLower();
    if (!index_.contains(key)) index_.insert(key, i);
  }
}

PackageReader::~PackageReader() {
  if (archive_) zip_discard(archive_);
}

std::optional<QByteArray> PackageReader::failed(ReadError error) {
  if (error_ == ReadError::None) error_ = error;
  return std::nullopt;
}

bool PackageReader::has(const QString& name) const { return index_.contains(name.toLower()); }

std::optional<QByteArray> PackageReader::part(const QString& name) {
  const auto it = index_.constFind(name.toLower());
  if (it == index_.constEnd()) return failed(ReadError::MissingPart);
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(*it), 0);
  if (!file) return failed(ReadError::CorruptPart);
  // Inflated straight into the part, sized as the directory says but never
  // beyond what may still be inflated; a size that lies only costs growing.
  const qint64 byRatio = limits_.inflateAllowance + limits_.maxInflateRatio * bytes_.size();
  const qint64 room =
      std::min({limits_.maxPartSize, std::min(limits_.maxTotalInflated, byRatio) - inflated_});
  zip_stat_t st;
  const qint64 declared =
      zip_stat_index(archive_, static_cast<zip_uint64_t>(*it), 0, &st) == 0 &&
              (st.valid & ZIP_STAT_SIZE)
          ? static_cast<qint64>(std::min<zip_uint64_t>(st.size, zip_uint64_t(1) << 40))
          : 0;
  QByteArray out(std::clamp<qint64>(declared, 0, std::max<qint64>(room, 0)) + 1, Qt::Uninitialized);
  qint64 size = 0;
  ReadError error = ReadError::None;
  for (;;) {
    if (size == out.size()) out.resize(out.size() * 2);
    const zip_int64_t n =
        zip_fread(file, out.data() + size, static_cast<zip_uint64_t>(out.size() - size));
    if (n < 0) {
      error = ReadError::CorruptPart;
      break;
    }
    if (n == 0) break;
    size += n;
    inflated_ += n;
    if (size > limits_.maxPartSize) {
      error = ReadError::PartTooLarge;
      break;
    }
    if (inflated_ > std::min(limits_.maxTotalInflated, byRatio)) {
      error = ReadError::ZipBomb;
      break;
    }
  }
  // Closing reports a checksum mismatch found at the end of the data.
  if (zip_fclose(file) != 0 && error == ReadError::None) error = ReadError::CorruptPart;
  if (error != ReadError::None) return failed(error);
  out.truncate(size);
  return out;
}

const std::optional<QByteArray>& LazyPart::bytes() const {
  if (package_) {
    bytes_ = package_->part(name_);
    package_.reset();
  }
  return bytes_;
}

std::optional<QByteArray> writePackage(const std::vector<std::pair<QString, QByteArray>>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!sink) {
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_t* archive = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(sink);
    return std::nullopt;
  }
  zip_source_keep(sink);
  bool ok = true;
  for (const auto& [name, data] : parts) {
    zip_source_t* s =
        zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
    if (!s) {
      ok = false;
      break;
    }
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(s);
      ok = false;
      break;
    }
    // The fastest deflate, for XML large enough to gain from it: setting up
    // a deflate costs more than a few kilobytes of XML take to store.
    const bool xml = name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"));
    const bool deflate = xml && data.size() > 4096;
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
  }
  if (!ok || zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(sink);
    return std::nullopt;
  }
  std::optional<QByteArray> out;
  if (zip_source_open(sink) == 0) {
    zip_source_seek(sink, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(sink);
    zip_source_seek(sink, 0, SEEK_SET);
    if (size >= 0) {
      QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
      if (zip_source_read(sink, bytes.data(), static_cast<zip_uint64_t>(size)) == size)
        out = std::move(bytes);
    }
    zip_source_close(sink);
  }
  zip_source_free(sink);
  return out;
}

}  // namespace tess::office

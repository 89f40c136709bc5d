#include "office/package.h"

#include <zip.h>

#include <algorithm>

namespace tess::office {

std::unique_ptr<PackageReader> PackageReader::open(QByteArray bytes, const PackageLimits& limits) {
  if (bytes.isEmpty() || bytes.size() > limits.maxFileSize) return nullptr;
  std::unique_ptr<PackageReader> reader(new PackageReader);
  reader->bytes_ = std::move(bytes);
  reader->limits_ = limits;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(reader->bytes_.constData(),
                                                  static_cast<zip_uint64_t>(reader->bytes_.size()), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    return nullptr;
  }
  reader->archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (!reader->archive_) {
    zip_source_free(source);
    return nullptr;
  }
  const zip_int64_t count = zip_get_num_entries(reader->archive_, 0);
  if (count < 0 || count > limits.maxEntries) return nullptr;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(reader->archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) continue;
    const QString key = QString::fromUtf8(name).toLower();
    if (!reader->index_.contains(key)) reader->index_.insert(key, i);
  }
  return reader;
}

PackageReader::~PackageReader() {
  if (archive_) zip_discard(archive_);
}

bool PackageReader::has(const QString& name) const { return index_.contains(name.toLower()); }

std::optional<QByteArray> PackageReader::part(const QString& name) const {
  const auto it = index_.constFind(name.toLower());
  if (it == index_.constEnd()) return std::nullopt;
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(*it), 0);
  if (!file) return std::nullopt;
  QByteArray out;
  char chunk[64 * 1024];
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    inflated_ += n;
    const qint64 byRatio = limits_.inflateAllowance + limits_.maxInflateRatio * bytes_.size();
    if (out.size() + n > limits_.maxPartSize || inflated_ > std::min(limits_.maxTotalInflated, byRatio)) {
      ok = false;
      break;
    }
    out.append(chunk, static_cast<qsizetype>(n));
  }
  // Closing reports a checksum mismatch found at the end of the data.
  if (zip_fclose(file) != 0) ok = false;
  if (!ok) return std::nullopt;
  return out;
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
    zip_source_t* s = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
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
    const bool xml = name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"));
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), xml ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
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
      if (zip_source_read(sink, bytes.data(), static_cast<zip_uint64_t>(size)) == size) out = std::move(bytes);
    }
    zip_source_close(sink);
  }
  zip_source_free(sink);
  return out;
}

}  // namespace tess::office

/*
 * PackageReader holds the whole zip in memory and indexes its entries by lower-cased name. part()
 * sends deflated, unencrypted entries through libdeflate in one call via inflated(), and streams
 * all others through libzip; both add every inflated byte to inflated_, which is shared across
 * parts and checked against the per-part cap and a total cap that also scales with the file's
 * size. Only the first error is kept. LazyPart defers part() until it is first asked for, and
 * writePackage() builds a new zip in memory.
 */
#include "docx/package.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>

namespace tess::docx {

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
  // With freep 0, libzip neither copies nor frees the buffer, so bytes_ must outlive archive_.
  zip_source_t* source = zip_source_buffer_create(
      bytes_.constData(), static_cast<zip_uint64_t>(bytes_.size()), 0, &error);
  if (source) {
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    // A failed open leaves the source ours to free; after success the archive owns it.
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
    // If two names differ only in case, the first entry wins; entries with no name are skipped.
    const QString key = QString::fromUtf8(name).toLower();
    if (!index_.contains(key)) index_.insert(key, i);
  }
}

PackageReader::~PackageReader() {
  if (archive_) zip_discard(archive_);
  if (inflater_) libdeflate_free_decompressor(inflater_);
}

// Later failures keep the first error, so error() reports the root cause.
std::optional<QByteArray> PackageReader::failed(ReadError error) {
  if (error_ == ReadError::None) error_ = error;
  return std::nullopt;
}

bool PackageReader::has(const QString& name) const { return index_.contains(name.toLower()); }

std::optional<QByteArray> PackageReader::part(const QString& name) {
  const auto it = index_.constFind(name.toLower());
  if (it == index_.constEnd()) return failed(ReadError::MissingPart);
  const auto entry = static_cast<zip_uint64_t>(*it);
  // Inflated into the part, sized as the directory says but never beyond
  // what may still be inflated; a size that lies only costs growing.
  const qint64 byRatio = limits_.inflateAllowance + limits_.maxInflateRatio * bytes_.size();
  // Room turns negative once earlier parts have used up the total; it is clamped to zero where it
  // sizes a buffer.
  const qint64 room =
      std::min({limits_.maxPartSize, std::min(limits_.maxTotalInflated, byRatio) - inflated_});
  // Past the room, the part is the first to be over the cap it meets.
  const ReadError over =
      limits_.maxPartSize <= std::min(limits_.maxTotalInflated, byRatio) - inflated_
          ? ReadError::PartTooLarge
          : ReadError::ZipBomb;
  zip_stat_t st;
  zip_stat_init(&st);
  const bool stated = zip_stat_index(archive_, entry, 0, &st) == 0;
  // Capped at 2^40 so that an absurd declared size cannot overflow the casts and sums; an unknown
  // size counts as 0.
  const qint64 declared =
      stated && (st.valid & ZIP_STAT_SIZE)
          ? static_cast<qint64>(std::min<zip_uint64_t>(st.size, zip_uint64_t(1) << 40))
          : 0;
  // The spare byte keeps the buffer at least one byte long, so doubling always grows it, and lets
  // a part of exactly the declared size finish without a retry.
  QByteArray out(std::clamp<qint64>(declared, 0, std::max<qint64>(room, 0)) + 1, Qt::Uninitialized);
  const zip_uint64_t known = ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_CRC;
  // Only deflated, unencrypted entries whose method, encryption and checksum libzip reports take
  // the fast path; stored and other entries are streamed.
  if (stated && (st.valid & known) == known && st.comp_method == ZIP_CM_DEFLATE &&
      st.encryption_method == ZIP_EM_NONE)
    return inflated(entry, st, std::move(out), room, over);
  zip_file_t* file = zip_fopen_index(archive_, entry, 0);
  if (!file) return failed(ReadError::CorruptPart);
  qint64 size = 0;
  ReadError error = ReadError::None;
  for (;;) {
    // For example, a part declared as 1000 bytes that really holds 3000 grows from 1001 to 2002 to
    // 4004 bytes.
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
    // Checked after each read, so a part is rejected at most one read past a cap.
    if (size > limits_.maxPartSize) {
      error = ReadError::PartTooLarge;
      break;
    }
    // inflated_ carries over from earlier parts, so this cap covers the whole package.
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

// The compressed stream is read whole, then inflated into out, which is doubled on each shortfall
// up to room plus one.
std::optional<QByteArray> PackageReader::inflated(zip_uint64_t entry, const zip_stat_t& st,
                                                  QByteArray out, qint64 room, ReadError over) {
  // The compressed bytes as they are, inflated in one call: libdeflate
  // inflates about twice as fast as zlib does through libzip, and checksums
  // far faster.
  zip_file_t* file = zip_fopen_index(archive_, entry, ZIP_FL_COMPRESSED);
  if (!file) return failed(ReadError::CorruptPart);
  // Capped by the file's size; an unknown size starts the buffer at one byte, which then doubles.
  const qint64 stored =
      st.valid & ZIP_STAT_COMP_SIZE
          ? static_cast<qint64>(std::min<zip_uint64_t>(st.comp_size, bytes_.size()))
          : 0;
  QByteArray compressed(stored + 1, Qt::Uninitialized);
  qint64 size = 0;
  bool ok = true;
  for (;;) {
    if (size == compressed.size()) compressed.resize(2 * size);
    const zip_int64_t n = zip_fread(file, compressed.data() + size,
                                    static_cast<zip_uint64_t>(compressed.size() - size));
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    size += n;
  }
  // The close result is not needed here, since the checksum is checked against the inflated bytes
  // below.
  zip_fclose(file);
  if (!ok) return failed(ReadError::CorruptPart);
  // Made once and reused for every later part.
  if (!inflater_) inflater_ = libdeflate_alloc_decompressor();
  if (!inflater_) return failed(ReadError::CorruptPart);
  for (;;) {
    size_t made = 0;
    const libdeflate_result result =
        libdeflate_deflate_decompress(inflater_, compressed.constData(), static_cast<size_t>(size),
                                      out.data(), static_cast<size_t>(out.size()), &made);
    if (result == LIBDEFLATE_SUCCESS) {
      // Counted before the checks, so a part found corrupt still uses up its share.
      inflated_ += static_cast<qint64>(made);
      // As libzip refuses a part whose size or checksum is not the directory's.
      if ((st.valid & ZIP_STAT_SIZE && st.size != made) ||
          libdeflate_crc32(0, out.constData(), made) != st.crc)
        return failed(ReadError::CorruptPart);
      out.truncate(static_cast<qsizetype>(made));
      return out;
    }
    if (result != LIBDEFLATE_INSUFFICIENT_SPACE) return failed(ReadError::CorruptPart);
    // Each try inflates from the start again, so the room doubles.
    if (out.size() > room) {
      inflated_ += out.size();
      return failed(over);
    }
    out.resize(std::min<qint64>(2 * out.size(), std::max<qint64>(room, 0) + 1));
  }
}

// The first call reads the part and drops the package pointer, so the package is freed once every
// lazy part has been read; a failure is kept and returned as is.
const std::optional<QByteArray>& LazyPart::bytes() const {
  if (package_) {
    bytes_ = package_->part(name_);
    package_.reset();
  }
  return bytes_;
}

// The archive is written into an empty in-memory source, then the finished bytes are read back out
// of it.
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
  // Keeps the sink alive after zip_close releases the archive's hold on it, so the written bytes
  // can still be read.
  zip_source_keep(sink);
  bool ok = true;
  for (const auto& [name, data] : parts) {
    // The data is not copied; it must stay alive until zip_close, which runs while the caller's
    // vector still holds it.
    zip_source_t* s =
        zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
    if (!s) {
      ok = false;
      break;
    }
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive owns a source only once it has been added, so a failed add leaves it ours to
      // free.
      zip_source_free(s);
      ok = false;
      break;
    }
    // The fastest deflate, for XML large enough to gain from it: setting up
    // a deflate costs more than a few kilobytes of XML take to store.
    const bool xml = name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"));
    // A 3 KB relationships part is stored, a 10 KB document.xml deflated at level 1, and a picture
    // always stored.
    const bool deflate = xml && data.size() > 4096;
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
  }
  // After any failure, the archive is discarded and the kept sink freed.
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
      // Only a complete read gives the bytes; a short one leaves the result empty.
      if (zip_source_read(sink, bytes.data(), static_cast<zip_uint64_t>(size)) == size)
        out = std::move(bytes);
    }
    zip_source_close(sink);
  }
  zip_source_free(sink);
  return out;
}

}  // namespace tess::docx

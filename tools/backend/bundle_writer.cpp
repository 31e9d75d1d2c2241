#include "bundle_writer.h"

#include <cstdio>

#include <zip.h>

namespace backend {
namespace {

// 2024-01-01 12:00 as the archive's own date and time fields, set directly: a time given as
// seconds would be turned into local time, and a bundle made in another time zone would differ.
constexpr zip_uint16_t kEntryDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kEntryTime = 12 << 11;

Bytes ReadAll(zip_source_t* source) {
    Bytes bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return bytes;
    bytes.resize(stat.size);
    zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(stat.size)) bytes.clear();
    return bytes;
}

}  // namespace

Bytes WriteBundle(const std::vector<BundleEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) return {};
    zip_source_keep(buffer);  // the archive would free it on close, before we read it
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zip_error_fini(&error);
        return {};
    }
    bool ok = true;
    for (const auto& entry : entries) {
        zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        zip_int64_t index =
            data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            ok = false;
            break;
        }
        zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
        zip_file_set_dostime(archive, index, kEntryTime, kEntryDate, 0);
    }
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        zip_error_fini(&error);
        std::fprintf(stderr, "harrowmere-backend: cannot write a bundle\n");
        return {};
    }
    Bytes bytes = ReadAll(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace backend

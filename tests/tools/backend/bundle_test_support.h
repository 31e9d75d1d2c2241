#pragma once

// Reading a bundle back the way the game does: in memory, with libzip.

#include <map>
#include <string>

#include <zip.h>

#include "picture_codec.h"

namespace backend {

// Entry name to bytes; empty when the bytes are no ZIP.
inline std::map<std::string, Bytes> ReadBundle(const Bytes& bundle) {
    std::map<std::string, Bytes> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bundle.data(), bundle.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        Bytes data(stat.size);
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        entries[stat.name] = std::move(data);
    }
    zip_close(archive);
    zip_error_fini(&error);
    return entries;
}

}  // namespace backend

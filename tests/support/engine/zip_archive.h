#pragma once

// Archives built in memory for tests, packed the way `zip` packs them and with the same library
// that reads them, so a test states its bundle's entries and nothing of the format.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/io/bytes.h"

namespace engine {

// Each entry is a name and its contents; a name that ends in "/" is a folder.
inline Bytes MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(archive);
    zip_t* zip = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
    for (const auto& [name, contents] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* data = zip_source_buffer_create(contents.data(), contents.size(), 0, &error);
        zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    }
    EXPECT_EQ(zip_close(zip), 0);
    zip_source_open(archive);
    zip_source_seek(archive, 0, SEEK_END);
    Bytes bytes(static_cast<std::size_t>(zip_source_tell(archive)));
    zip_source_seek(archive, 0, SEEK_SET);
    zip_source_read(archive, bytes.data(), bytes.size());
    zip_source_close(archive);
    zip_source_free(archive);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace engine

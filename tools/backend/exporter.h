#pragma once

// Writes the whole catalogue as static files, so that any static web server (or object store)
// can stand in for the backend: DIR/<key> for each key, a folder key as its index.html.

#include <filesystem>
#include <ostream>

#include <date/date.h>

#include "content_catalogue.h"

namespace backend {

struct ExportOptions {
    std::filesystem::path folder;
    int months = 18;
    date::year_month current;
    unsigned threads = 0;  // 0 for one a core
};

// Writes a progress line to `progress` as it goes; answers whether every file was written.
bool ExportCatalogue(const ContentCatalogue& catalogue, const ExportOptions& options,
                     std::ostream& progress);

std::filesystem::path FileOfKey(const std::filesystem::path& folder, const std::string& key);

}  // namespace backend

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/record_fields.h"

namespace hm {

// One bundle of a catalogue: a ZIP on the content server, kept in the cache once fetched.
struct CatalogueBundle {
    std::string name;
    std::string key;  // the object key on the content server
    std::int64_t size = 0;

    static constexpr auto Fields = engine::Fields(engine::Field("name", &CatalogueBundle::name),
                                                  engine::Field("key", &CatalogueBundle::key),
                                                  engine::Field("size", &CatalogueBundle::size));
};

// One asset: a data asset is the bundle's entry named by `id`; a template is the built-in
// template named by `id`, whose data (if any) its bundle carries. Bundles carry data only.
struct CatalogueEntry {
    std::string key;
    std::string id;
    std::string type = "data";  // "data" or "template"
    std::string bundle;         // may be empty for a template
    std::vector<std::string> labels;

    static constexpr auto Fields = engine::Fields(engine::Field("key", &CatalogueEntry::key),
                                                  engine::Field("id", &CatalogueEntry::id),
                                                  engine::Field("type", &CatalogueEntry::type),
                                                  engine::Field("bundle", &CatalogueEntry::bundle),
                                                  engine::Field("labels", &CatalogueEntry::labels));
};

// The catalogue file, JSON: its name and version, its bundles and its entries.
struct CatalogueFile {
    std::string name = "main";
    std::string version;
    std::vector<CatalogueBundle> bundles;
    std::vector<CatalogueEntry> entries;

    static constexpr auto Fields =
        engine::Fields(engine::Field("name", &CatalogueFile::name),
                       engine::Field("version", &CatalogueFile::version),
                       engine::Field("bundles", &CatalogueFile::bundles),
                       engine::Field("entries", &CatalogueFile::entries));
};

}  // namespace hm

/*
 * Indexes a ZIP held in memory and unpacks single entries from it on request. Open takes over the
 * bytes, has the library check the archive, then walks its directory once to apply the limits and
 * fill the name list and the lookup map. Read finds an entry in that map and inflates it under the
 * lock, accepting it only if its length matches the size noted by Open. Names and Contains use
 * just the index, which does not change after Open, and so take no lock.
 */
#include "engine/assets/bundle.h"

#include <map>
#include <mutex>

#include <fmt/format.h>
#include <zip.h>

namespace engine {
namespace {

struct Entry {
    zip_uint64_t index;
    std::uint64_t size;
};

std::string ZipErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

}  // namespace

// Lives behind a pointer so that moving a Bundle moves neither the mutex nor the archive the
// library reads from. A moved-from Bundle has no state and may only be assigned to or destroyed.
struct Bundle::State {
    Bytes archive;
    zip_t* zip = nullptr;
    std::vector<std::string> names;
    std::map<std::string, Entry, std::less<>> entries;
    std::mutex lock;  // The library's archive handle is not safe to share between threads.

    // The body runs before the members are destroyed, so the handle is closed while the archive
    // bytes it reads still exist. Discarding closes it without writing anything.
    ~State() {
        if (zip) zip_discard(zip);
    }
};

Bundle::Bundle(std::unique_ptr<State> state) : _state(std::move(state)) {}
Bundle::Bundle(Bundle&&) noexcept = default;
Bundle& Bundle::operator=(Bundle&&) noexcept = default;
// Defaulted here because the unique_ptr can delete State only where the type is complete.
Bundle::~Bundle() = default;

Result<Bundle> Bundle::Open(Bytes archive, BundleLimits limits) {
    // The library opens nothing at all as an empty archive; a bundle is never empty.
    if (archive.empty()) return Error{"Not a readable bundle: no bytes"};
    auto state = std::make_unique<State>();
    // The bytes must be in their final place before the source is made: the 0 passed below tells
    // the library to borrow the buffer, not to free it.
    state->archive = std::move(archive);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(state->archive.data(), state->archive.size(), 0, &error);
    if (source) {
        state->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // Once opened, the archive owns the source; only after a failed open is it still ours to
        // free.
        if (!state->zip) zip_source_free(source);
    }
    if (!state->zip) {
        // The text is copied before zip_error_fini releases what it may point to.
        std::string text = ZipErrorText(&error);
        zip_error_fini(&error);
        return Error{fmt::format("Not a readable bundle: {}", text)};
    }
    zip_error_fini(&error);

    zip_int64_t count = zip_get_num_entries(state->zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        return Error{fmt::format("The bundle holds {} entries, more than the {} allowed", count,
                                 limits.maxEntries)};
    }
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(state->zip, index, 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE)) {
            return Error{fmt::format("Entry {} of the bundle cannot be read", index)};
        }
        std::string name = stat.name;
        if (name.empty() || name.back() == '/') continue;
        if (stat.size > limits.maxEntryBytes) {
            return Error{fmt::format("{} unpacks to {} bytes, more than the {} allowed", name,
                                     stat.size, limits.maxEntryBytes)};
        }
        // With the default limits, four entries of 64 MiB reach exactly 256 MiB and pass, and one
        // byte more is refused. A repeated name counts here too, though it is not indexed.
        total += stat.size;
        if (total > limits.maxTotalBytes) {
            return Error{fmt::format("The bundle unpacks to more than the {} bytes allowed",
                                     limits.maxTotalBytes)};
        }
        // The first of two entries of one name is the one that is read.
        if (state->entries.emplace(name, Entry{index, stat.size}).second) {
            state->names.push_back(std::move(name));
        }
    }
    return Bundle(std::move(state));
}

const std::vector<std::string>& Bundle::Names() const {
    return _state->names;
}

bool Bundle::Contains(std::string_view name) const {
    return _state->entries.contains(name);
}

Result<Bytes> Bundle::Read(std::string_view name) const {
    auto found = _state->entries.find(name);
    if (found == _state->entries.end()) {
        return Error{fmt::format("The bundle has no asset {}", name)};
    }
    const Entry& entry = found->second;
    std::lock_guard guard(_state->lock);
    zip_file_t* file = zip_fopen_index(_state->zip, entry.index, 0);
    if (!file) {
        return Error{
            fmt::format("Cannot open {} in the bundle: {}", name, zip_strerror(_state->zip))};
    }
    // Open has already held this size to maxEntryBytes, which bounds the allocation. An empty
    // asset skips the loop and goes straight to the end check.
    Bytes bytes(static_cast<size_t>(entry.size));
    std::string fault;
    std::uint64_t filled = 0;
    while (filled < entry.size) {
        zip_int64_t got = zip_fread(file, bytes.data() + filled, entry.size - filled);
        if (got < 0) {
            fault = zip_file_strerror(file);
            break;
        }
        if (got == 0) {
            fault = "it ends before its declared size";
            break;
        }
        filled += static_cast<std::uint64_t>(got);
    }
    if (fault.empty()) {
        // One more byte must be the end, which is also where the library checks the CRC.
        std::uint8_t extra;
        zip_int64_t got = zip_fread(file, &extra, 1);
        if (got > 0) fault = "it unpacks to more than its declared size";
        if (got < 0) fault = zip_file_strerror(file);
    }
    // Reached with or without a fault, so the entry is closed on both paths; the fault text is
    // already a copy of its own.
    zip_fclose(file);
    if (!fault.empty()) return Error{fmt::format("{} in the bundle is damaged: {}", name, fault)};
    return bytes;
}

}  // namespace engine

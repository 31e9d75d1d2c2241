/*
 * Gives Storage's templates one registry per runtime, and readable type names for their log lines.
 */
#include "foundation/records/storage.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/runtime/runtime.h"

namespace hm {

Storage::StorageState& Storage::State() {
    return engine::Runtime::Get().State<StorageState>();
}

std::string Storage::TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied before the buffer is freed; without a demangled name the raw one serves.
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

}  // namespace hm

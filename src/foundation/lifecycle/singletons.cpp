#include "foundation/lifecycle/singletons.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace hm::detail {

std::string ShortTypeName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // Without namespaces, as a class name reads to a person.
    std::size_t end = name.find('<');
    if (auto colon = name.rfind("::", end); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

}  // namespace hm::detail

#include "foundation/lifecycle/singletons.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace hm::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Without namespaces, as a class name reads to a person.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace hm::detail

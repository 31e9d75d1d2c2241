#pragma once

// Built-in templates: named builders of a subtree (the loading overlay, popups, markers), which
// the application registers at start and code copies by name. A template builds inside one
// build batch, so its components see their configured values in Awake.

#include <functional>
#include <map>
#include <string>

#include "engine/runtime/runtime.h"

namespace hm {

class Templates {
public:
    using Builder = std::function<engine::Node&(engine::Node& parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // A new copy of the template under the parent, or null (logged) when there is none.
    static engine::Node* Create(const std::string& name, engine::Node& parent);

private:
    struct Registry {
        std::map<std::string, Builder> builders;
    };
    static Registry& State() { return engine::Runtime::Get().State<Registry>(); }
};

}  // namespace hm

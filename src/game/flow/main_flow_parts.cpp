#include "game/flow/main_flow_parts.h"

#include "engine/runtime/runtime.h"

namespace hm {

namespace {
struct PartsState {
    MainFlowParts parts;
};
}  // namespace

MainFlowParts& MainFlowParts::Get() {
    return engine::Runtime::Get().State<PartsState>().parts;
}

}  // namespace hm

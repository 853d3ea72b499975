#include "bridge/desktop_port.h"

#include "engine/journal.h"
#include "engine/services.h"

namespace wedding {

std::optional<JavaValue> DesktopPort::call(const JavaMethod& method, JavaArguments /*arguments*/) {
    engine::journal().note("java", method.name);
    return JavaValue{};
}

}  // namespace wedding

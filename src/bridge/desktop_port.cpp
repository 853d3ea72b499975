#include "bridge/desktop_port.h"

#include <string_view>

#include "engine/journal.h"
#include "engine/scene/director.h"
#include "engine/services.h"

namespace wedding {

std::optional<JavaValue> DesktopPort::call(const JavaMethod& method, JavaArguments /*arguments*/) {
    engine::journal().note("java", method.name);
    // The app activity's way to receive the back key.
    if (options_.backKeyCloses && method.name == std::string_view("getInstance")) engine::director().endSoon();
    return JavaValue{};
}

}  // namespace wedding
